/*
 * Finds the tags on a buff row that mean nothing to the scripts. Unknown pools the tags reported
 * by the handler maps with two lists written out here, then returns what is left of the row. A tag
 * newly handled in one of those maps is thus known without an edit here, but one that is merely
 * tested with HasBuffTag must be added to Read by hand.
 */
#include "Script/DesignerScripts/Buff/BuffTags.h"
#include <algorithm>
#include <set>
#include "Script/Battle/Buff/BuffModel.h"
#include "Script/DesignerScripts/Buff/BuffSupport.h"

namespace DesignerScripts {

std::vector<std::string> BuffTags::Handled() {
    using namespace BuffSupport;
    std::vector<std::string> all;
    for (auto tagsOf : {OccurTags, RemoveTags, TickTags, PowerTags, CastTags, HitTags, BeHurtTags, KillTags, DeathTags,
                        HudPlaceTags}) {
        const std::vector<std::string> tags = tagsOf();
        all.insert(all.end(), tags.begin(), tags.end());
    }
    // std::unique drops equal neighbours only, so sorting must come first: a, b, a becomes a, a, b
    // and then a, b. Repeats arise when several hook families handle one tag.
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

const std::vector<std::string>& BuffTags::Read() {
    static const std::vector<std::string> tags = {"Debuff", "招架", "反伤", "识破", "Fill", "森严壁垒", "TickClearDebuff"};
    return tags;
}

const std::vector<std::string>& BuffTags::Labels() {
    static const std::vector<std::string> tags = {
        "物理",        "清除嘲讽",      "+",          "HitBlock",   "残影",     "CancelSkill", "RecordCard",
        "MergetSkill", "Orientation",   "focus",      "AddBuff",    "AiActionHud", "ModResource",
        "SkillTimeScale", "药剂",       "SkillAppendSkill", "暂停自动回复", "无视架势", "无视格挡", "受击立即出手",
        "AddBuffMaxStack", "山川百源",  "医师",       "神力上限+"};
    return tags;
}

std::vector<std::string> BuffTags::Unknown(const Battle::BuffModel& model) {
    std::set<std::string> known;
    for (const std::string& tag : Handled()) known.insert(tag);
    known.insert(Read().begin(), Read().end());
    known.insert(Labels().begin(), Labels().end());
    std::vector<std::string> unknown;
    // A tag that stands twice on the row and is unknown is reported twice.
    for (const std::string& tag : BuffSupport::TagsOf(model))
        if (!known.count(tag)) unknown.push_back(tag);
    return unknown;
}

} // namespace DesignerScripts
