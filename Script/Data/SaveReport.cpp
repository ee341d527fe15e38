/*
 * Collects what save loading reset or kept aside and turns it into one notice for the player. All
 * calls share the single static report behind Current, and nothing here locks it. SetAside and
 * KeptAside fill it, Empty and NoticeText read it, and Told must come after NoticeText because it
 * clears what the text is built from.
 */
#include "Script/Data/SaveReport.h"

#include <algorithm>

namespace Manager {
namespace {

// A separator is added only once the result has text, so leading empty parts leave no stray
// separator.
std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : separator) + part;
    return joined;
}

// A long list would not fit the notice: the first few names and the count of the others.
std::string Listed(const std::vector<std::string>& names) {
    // Five names give the first four followed by 5: the number is the size of the whole list.
    constexpr std::size_t shown = 4;
    if (names.size() <= shown) return Joined(names, "、");
    std::vector<std::string> first(names.begin(), names.begin() + shown);
    return Joined(first, "、") + " 等" + std::to_string(names.size()) + "项";
}

} // namespace

SaveReport::Report& SaveReport::Current() {
    static Report report;
    return report;
}

void SaveReport::SetAside(const std::string& asset) {
    std::vector<std::string>& assets = Current().setAside;
    if (std::find(assets.begin(), assets.end(), asset) == assets.end()) assets.push_back(asset);
}

void SaveReport::KeptAside(const std::string& asset, const std::vector<std::string>& names) {
    Report& report = Current();
    // The lists are compared whole and in order, so an asset already told is reported again as
    // soon as its unknown entries differ.
    auto told = report.told.find(asset);
    if (names.empty() || (told != report.told.end() && told->second == names)) return;
    // The map sorts by asset name, so keptOrder remembers the order of arrival. Both must hold the
    // same assets, or the at call in NoticeText throws.
    if (!report.keptAside.count(asset)) report.keptOrder.push_back(asset);
    // A second start-up read of the same file reports the same entries again.
    report.keptAside[asset] = names;
}

bool SaveReport::Empty() { return Current().setAside.empty() && Current().keptOrder.empty(); }

std::string SaveReport::NoticeText() {
    const Report& report = Current();
    std::vector<std::string> lines;
    if (!report.setAside.empty()) {
        lines.push_back("以下存档已损坏，原文件已备份，进度恢复为初始：");
        lines.push_back("· " + Joined(report.setAside, "、"));
    }
    if (!report.keptOrder.empty()) {
        lines.push_back("以下内容本版本无法识别，已原样保留，待更新后恢复：");
        for (const std::string& asset : report.keptOrder) lines.push_back("· " + asset + "：" + Listed(report.keptAside.at(asset)));
    }
    return Joined(lines, "\n");
}

void SaveReport::Told() {
    Report& report = Current();
    // Moving the names out is fine because keptAside is cleared below. Only kept entries are
    // remembered as told; a damaged file set aside later is reported anew.
    for (auto& [asset, names] : report.keptAside) report.told[asset] = std::move(names);
    report.setAside.clear();
    report.keptAside.clear();
    report.keptOrder.clear();
}

void SaveReport::Reset() { Current() = Report{}; }

} // namespace Manager
