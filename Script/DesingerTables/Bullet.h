#pragma once
#include "Script/Battle/Bullet/BulletModel.h"
#include "Script/DesingerTables/Table.h"

namespace DesingerTables {

Table<Battle::BulletModel> BuildBulletTable();

// The designed bullets by id; a bullet object is named after its row.
class Bullet {
public:
    // No instance is made; nothing calls it.
    Bullet() = default;
    static constexpr LazyTable<Battle::BulletModel, &BuildBulletTable> data{};
};

} // namespace DesingerTables
