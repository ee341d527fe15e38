#pragma once
#include <map>
#include <string>
#include <vector>

namespace Manager {

// What the loading of the save files reset or kept aside, for the notice on the first screen.
class SaveReport {
public:
    // A damaged save file of this asset was set aside; the asset starts from its shipped values.
    static void SetAside(const std::string& asset);
    // Entries of this asset's save file that this version's content does not know.
    static void KeptAside(const std::string& asset, const std::vector<std::string>& names);
    static bool Empty();
    // The notice in the player's language, one line per kind, naming the assets and entries.
    static std::string NoticeText();
    // Once the player was told: forgets the report, and the same entries read again in this run
    // (the start screen loads the saves on every visit) are not reported again.
    static void Told();
    // A new run of the game: nothing reported, nothing told.
    static void Reset();

private:
    struct Report {
        std::vector<std::string> setAside;
        std::map<std::string, std::vector<std::string>> keptAside;
        std::vector<std::string> keptOrder;
        std::map<std::string, std::vector<std::string>> told;
    };
    static Report& Current();
};

} // namespace Manager
