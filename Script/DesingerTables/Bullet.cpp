/*
 * Builds the table of bullet designs, which LazyTable runs on the first touch of Bullet::data and
 * keeps for the rest of the program. Rows with BleedAndVulnerable look up Buff::data, so building
 * this table also builds the buff table, and a missing buff row makes the whole build throw. The
 * buff table's builder must therefore not touch Bullet::data, because re-entering a static's
 * initialisation is undefined.
 */
#include "Script/DesingerTables/Bullet.h"
#include "Script/DesingerTables/RowValues.h"

namespace DesingerTables {

using namespace RowValues;
using Battle::BulletModel;
using Battle::MoveType;

Table<BulletModel> BuildBulletTable() {
    Table<BulletModel> table;
    table.Add("normal0", BulletModel("normal0", "l_击中1", "", Args(), "CommonBulletHit", Args({Int(0), Float(0.05f), Str("Effect/击中/l_击中3"), Str("Hurt")}), "CommonBulletRemoved", Args({Str("Effect/击中/l_击中3")}), MoveType::fly, true, 0.45f, 1, 0.1f, true, false));
    table.Add("苦无", BulletModel("苦无", "s_苦无", "FireAudio", Args({Str("技能配音/苦无")}), "CommonBulletHit", Args({Effect("Effect/击中/l_击中3", "技能配音/苦无-hit"), BleedAndVulnerable()}), "", Args(), MoveType::fly, true, 0.45f, 1, 0.1f, true, false));
    table.Add("手里剑", BulletModel("手里剑", "s_手里剑", "FireAudio", Args({Str("技能配音/手里剑")}), "AddBuffOnHit", Args({Effect("Effect/击中/l_击中3", "技能配音/手里剑-hit"), BleedAndVulnerable()}), "", Args(), MoveType::fly, true, 0.45f, 1, 0.1f, true, false));
    table.Add("飞针", BulletModel("飞针", "s_飞针", "FireAudio", Args({Str("技能配音/飞针")}), "AddBuffOnHit", Args({Effect("Effect/击中/l_击中3", "技能配音/飞针-hit"), BleedAndVulnerable()}), "", Args(), MoveType::fly, true, 0.45f, 1, 0.1f, true, false));
    // Borrows the model string and firing sound of 飞针 but the hit sound of 苦无, and adds no buffs
    // on hit.
    table.Add("吹矢", BulletModel("吹矢", "s_飞针", "FireAudio", Args({Str("技能配音/飞针")}), "CommonBulletHit", Args({Effect("Effect/击中/l_击中3", "技能配音/苦无-hit")}), "", Args(), MoveType::fly, true, 0.45f, 1, 0.1f, true, false));
    table.Add("半月斩", BulletModel("半月斩", "s_半月斩_飞行", "FireAudio", Args({Str("技能配音/居合斩-飞行")}), "CommonBulletHit", Args({Effect("Effect/击中/s_半月斩_击中", "")}), "", Args(), MoveType::fly, true, 0.15f, 1, 0.1f, true, false));
    // Departs from the flying rows above in its ChainsHit script, its empty hit parameters and its
    // 99999 where they have 1.
    table.Add("拔刀", BulletModel("拔刀", "", "FireAudio", Args({Str("气流声")}), "ChainsHit", Args(), "CommonBulletRemoved", Args(), MoveType::fly, false, 0.5f, 99999, 0.5f, true, true));
    return table;
}

} // namespace DesingerTables
