/*
 * Makes the heavier row values: shared maps and resources, and requests that look up buff, bullet
 * and area rows by key. Those lookups use operator[], so an unknown key throws MissingRowError
 * while the calling row is being built.
 */
#include "Script/DesingerTables/RowValues.h"
#include <memory>
#include "Script/Battle/Aoe/AoeLauncher.h"
#include "Script/Battle/Buff/AddBuffInfo.h"
#include "Script/Battle/Bullet/BulletLauncher.h"
#include "Script/Battle/Records/ChaResource.h"
#include "Script/DesignerScripts/Bullet.h"
#include "Script/DesingerTables/AoE.h"
#include "Script/DesingerTables/Buff.h"
#include "Script/DesingerTables/Bullet.h"

namespace DesingerTables::RowValues {

// Requests given the same returned pointer share one map, so a write through one shows in the
// others.
Battle::ParamMapRef BuffParams(std::initializer_list<std::pair<const std::string, Engine::Any>> entries) {
    return std::make_shared<Battle::ParamMap>(entries);
}

Engine::Any Resource(std::int32_t hp, std::int32_t power, std::int32_t stamina) {
    return std::make_shared<Battle::ChaResource>(hp, power, stamina);
}

Engine::Any BuffRequest(const std::string& key, float duration, bool durationSetTo, bool permanent,
                     Battle::ParamMapRef buffParam) {
    return Battle::AddBuffInfo(Buff::data[key], {}, {}, 1, duration, durationSetTo, permanent, std::move(buffParam));
}

Engine::Any BulletRequest(const std::string& key, glm::vec3 position, float degree, float speed, float duration,
                       const std::string& tween, const std::string& targeting, bool useFireDegreeForever) {
    using Scripts = DesignerScripts::Bullet;
    // An empty name skips the lookup and leaves the function unset.
    Battle::BulletTween motion = tween.empty() ? nullptr : DesignerScripts::Lookup(Scripts::bulletTween(), tween);
    Battle::BulletTargettingFunction aim =
        targeting.empty() ? nullptr : DesignerScripts::Lookup(Scripts::targettingFunc(), targeting);
    // The fixed 0.0f after duration cannot be set by callers.
    return Battle::BulletLauncher(Bullet::data[key], {}, position, degree, speed, duration, 0.0f, std::move(motion),
                                  std::move(aim), useFireDegreeForever);
}

// Here degree comes last, while BulletRequest takes it right after position; swapped floats still
// compile.
Engine::Any AreaRequest(const std::string& key, glm::vec3 position, float radius, float duration, float degree) {
    return std::make_shared<Battle::AoeLauncher>(AoE::data[key], Battle::ObjectRef{}, position, radius, duration, degree);
}

Engine::Any BleedAndVulnerable() {
    auto request = [](const char* key) {
        return Battle::AddBuffInfo(Buff::data[key], {}, {}, 1, 1.0f, true, true);
    };
    // The Any holds a vector of AddBuffInfo, even for readers wanting just one.
    return std::vector<Battle::AddBuffInfo>{request("流血"), request("易伤")};
}

} // namespace DesingerTables::RowValues
