/*
 * Finds tags by linear search and leaves the final number to CommonScripts, handing on isCrit by
 * reference.
 */
#include "Script/Battle/Records/DamageInfo.h"
#include <algorithm>
#include "Script/Battle/CommonScripts.h"

namespace Battle {

bool DamageInfo::HasTag(DamageInfoTag tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

int DamageInfo::DamageValue(bool asHeal, bool& isCrit) const { return CommonScripts::DamageValue(*this, isCrit, asHeal); }

} // namespace Battle
