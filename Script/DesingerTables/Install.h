#pragma once

namespace DesingerTables {

// Points the battle's design-row lookups at these tables; call once at start-up.
void Install();

} // namespace DesingerTables
