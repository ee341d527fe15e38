#pragma once

namespace DesingerTables {

// Points the battle's design-row lookups at these tables; done at start-up, and again by tests
// that stood fixtures in for them.
void Install();

} // namespace DesingerTables
