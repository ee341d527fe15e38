/*
 * Checks that the characters of the shipped texts can be drawn with the game font. VisibleTexts
 * gathers texts with their origin from skills, fighters, levels, equipment, the glossary,
 * tutorials, templates and scenes. CodePoints decodes them, and SDL_ttf is asked about each code
 * point. Missing ones are collected first and reported afterwards with the place they were first
 * met. The font list test ties the font used here to the one the config names first.
 */
#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Render/RichText.h"
#include "Engine/UI/Text.h"
#include "Script/Data/EquipData.h"
#include "Script/Data/LevelListConfig.h"
#include "Script/Data/MonsterAsset.h"
#include "Script/Data/SaveManager.h"
#include "Tests/Script/Content/ContentFixture.h"
#include "Script/UI/Character/PropertyListView.h"
#include "Script/UI/Equip/EquipListView.h"

using namespace ContentTest;
using Manager::ConfigManager;

namespace {

// Has to equal the first entry of the font list; the first test below fails if the two drift
// apart.
const char* const kGameFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Code points of a UTF-8 text; a malformed byte comes back as U+FFFD so it is reported too.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length: 0xE5 >> 4 is 0xE, so three
        // bytes. A stray continuation byte (0x80 to 0xBF) fits no case and gives 0.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // Also catches a sequence cut off by the end of the text, so the loop below can't read
        // past it. Moving on by a single byte lets decoding resume at the next valid lead.
        if (length == 0 || i + size_t(length) > text.size()) {
            points.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte, 0x0F for length 3. For E5 8D A1 the
        // value grows from 0x5 to 0x14D and then to 0x5361.
        char32_t point = length == 1 ? lead : lead & (0xFF >> (length + 1));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + size_t(k)]);
            valid = valid && (next >> 6) == 0x2;
            point = (point << 6) | (next & 0x3F);
        }
        // A bad continuation byte turns the whole sequence into one U+FFFD, and all of its bytes
        // are skipped.
        points.push_back(valid ? point : 0xFFFD);
        i += size_t(length);
    }
    return points;
}

// The reverse of CodePoints, used to show the character in failure messages: 0x5361 becomes E5 8D
// A1 again.
std::string Utf8(char32_t point) {
    std::string out;
    if (point < 0x80) out += char(point);
    else if (point < 0x800) out += {char(0xC0 | (point >> 6)), char(0x80 | (point & 0x3F))};
    else if (point < 0x10000)
        out += {char(0xE0 | (point >> 12)), char(0x80 | ((point >> 6) & 0x3F)), char(0x80 | (point & 0x3F))};
    else
        out += {char(0xF0 | (point >> 18)), char(0x80 | ((point >> 12) & 0x3F)), char(0x80 | ((point >> 6) & 0x3F)),
                char(0x80 | (point & 0x3F))};
    return out;
}

// The labels written into an interface template or a scene, anywhere in its tree.
template <typename Add>
void AddTemplateTexts(const nlohmann::json& node, const std::string& origin, Add& add) {
    if (node.is_array()) {
        for (const auto& item : node) AddTemplateTexts(item, origin, add);
        return;
    }
    if (!node.is_object()) return;
    // A label counts only when the node's type is "Text" and fields.text is a string; other shapes
    // are passed over without an error.
    const bool text = node.contains("type") && node["type"] == "Text";
    if (text && node.contains("fields") && node["fields"].contains("text") && node["fields"]["text"].is_string())
        add(origin, node["fields"]["text"].get<std::string>());
    // Descends into each nested object or array whatever its key, so no knowledge of how children
    // are stored is needed.
    for (const auto& [key, value] : node.items())
        if (value.is_structured()) AddTemplateTexts(value, origin, add);
}

// Every text the shipped content puts on screen, with where it comes from.
std::vector<std::pair<std::string, std::string>> VisibleTexts() {
    std::vector<std::pair<std::string, std::string>> texts;
    // Empty texts are dropped, and the rest pass through StripRichText, so the glyph check sees
    // its result and not the raw string.
    auto add = [&texts](const std::string& origin, const std::string& text) {
        if (!text.empty()) texts.emplace_back(origin, Engine::StripRichText(text));
    };
    std::vector<std::string> skills = ConfigManager::Cards();
    // Added by hand so that this skill is checked whether or not Cards() lists it.
    skills.push_back("基础治疗");
    for (const std::string& id : skills) {
        const Config::SkillAsset* skill = ConfigManager::GetSkill(id);
        if (!skill) continue;
        add("skill " + id, id);
        // Descriptions, costs and times are formatted per level, so each of the four levels can
        // bring in characters of its own.
        for (int level = 1; level <= 4; ++level) {
            add("skill " + id, skill->FormatDesc(level));
            add("skill " + id, skill->GetCostText(level) + skill->GetTimeText(level));
        }
    }
    for (const Config::MonsterAsset* fighter : ShippedContent::LoadFolder<Config::MonsterAsset>("Config/角色")) {
        for (const std::string* text : {&fighter->desc, &fighter->startText, &fighter->changeText})
            add("fighter " + fighter->Name(), *text);
    }
    if (auto* levels = ConfigManager::Get<Config::LevelListConfig>("关卡列表", "Config/"))
        for (const Config::LevelCfg& level : levels->list)
            for (const std::string* text : {&level.title, &level.name, &level.desc}) add("level " + level.title, *text);
    for (const Config::EquipCfg* equip : ConfigManager::GetAllEquip()) {
        add("equipment " + equip->name, equip->name);
        add("equipment " + equip->name, equip->desc);
        for (int level = 1; level <= 4; ++level) {
            Data::EquipData item(equip->name, level);
            add("equipment " + equip->name, item.GetLevelAndSlotText());
            for (const std::string& line : item.FormatPropList()) add("equipment " + equip->name, line);
        }
    }
    if (auto* glossary = ConfigManager::Get<Config::BuffListAsset>("Buff说明", "Config/"))
        for (const Config::BuffInfo& buff : glossary->list) {
            add("buff " + buff.id, buff.id);
            add("buff " + buff.id, buff.desc);
        }
    add("save failure toast", Manager::SaveManager::SaveFailedText);
    // The fixed labels of the interface templates.
    for (const std::string& path : ShippedContent::AssetPaths("Prefabs/UI"))
        if (auto root = Engine::Resources::Load<Engine::GameObject>(path))
            for (const auto& label : root->GetComponentsInChildren<Engine::Text>(true)) add(path, label->text);
    for (const std::string& path : ShippedContent::AssetPaths("Config/教程"))
        if (auto* step = Engine::Resources::Load<Config::TutorialInfo>(path).Get()) add(path, step->text);
    // Reads the raw JSON directly inside these two folders, without subfolders. The interface
    // templates are thus covered twice, once as loaded objects and once as files, which does no
    // harm because a missing character is reported once.
    for (const char* folder : {"Prefabs/UI", "Scenes"})
        for (const auto& file : std::filesystem::directory_iterator(std::string(CARDGAME_RESOURCES) + "/" + folder))
            if (file.path().extension() == ".json") AddTemplateTexts(nlohmann::json::parse(std::ifstream(file.path())), file.path().filename().string(), add);
    add("equipment list", EquipListView::BagFullToast);
    Battle::ChaProperty every(1, 1, 1, 1, 1);
    for (const PropertyListView::Line& line : PropertyListView::Lines(every)) add("record view", PropertyListView::Format(line));
    return texts;
}

} // namespace

TEST_F(ShippedContent, TheFontListNamesInstalledFonts) {
    auto* fonts = ConfigManager::Get<Config::FontListAsset>("字体列表", "Config/");
    ASSERT_NE(fonts, nullptr);
    ASSERT_FALSE(fonts->list.empty());
    for (const Config::FontAsset& entry : fonts->list) EXPECT_TRUE(std::filesystem::exists(entry.font)) << entry.font;
    EXPECT_EQ(fonts->list.front().font, kGameFont) << "the glyph check below is made against the first font";
}

TEST_F(ShippedContent, EveryVisibleTextHasGlyphsInTheGameFont) {
    ASSERT_TRUE(std::filesystem::exists(kGameFont)) << "the game font is a required package";
    // TTF_Init runs only if the library isn't already up, so an earlier initialisation is reused.
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0) << TTF_GetError();
    // A .ttc file holds several faces, and index 0 picks the first. The size of 16 has no bearing
    // on which characters the face covers.
    TTF_Font* font = TTF_OpenFontIndex(kGameFont, 16, 0);
    ASSERT_NE(font, nullptr) << TTF_GetError();

    std::vector<std::pair<std::string, std::string>> texts = VisibleTexts();
    // A lower bound, because with few or no texts gathered the check below would pass without
    // testing much.
    EXPECT_GT(texts.size(), 200u);
    std::map<char32_t, std::string> missing;
    for (const auto& [origin, text] : texts)
        for (char32_t point : CodePoints(text)) {
            // A line break is layout and needs no glyph.
            if (point == '\n') continue;
            // U+FFFD is tested first so that malformed text fails even if the font has a glyph for
            // it. emplace keeps the first origin, so a character missing in fifty texts gives one
            // failure.
            if (point == 0xFFFD || !TTF_GlyphIsProvided32(font, Uint32(point))) missing.emplace(point, origin);
        }
    TTF_CloseFont(font);
    for (const auto& [point, origin] : missing)
        ADD_FAILURE() << "no glyph for \"" << Utf8(point) << "\" (U+" << std::hex << uint32_t(point) << ") in " << origin;
}
