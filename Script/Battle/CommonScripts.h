#pragma once

namespace Battle {

class DamageInfo;

// The damage value rule shared by the damage queue and the lethality test.
class CommonScripts {
public:
    // A critical rate above 0 is a switch, not a chance: the harm then counts double.
    static int DamageValue(const DamageInfo& damageInfo, bool& isCrit, bool asHeal);
};

} // namespace Battle
