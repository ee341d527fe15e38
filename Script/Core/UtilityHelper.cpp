/*
 * Collects helpers for paths, coloured logging, folder copies, timing, file hashes and transform
 * resets. Most stand alone; the shared pieces are ReplaceAll, used for path and text substitution,
 * and a small MD5 class that CalcMD5 feeds with a file's bytes. The timer is the one piece of
 * state that calls change: TimerStart and TimerEnd both write the same static start time, so
 * overlapping measurements disturb each other.
 */
#include "Script/Core/UtilityHelper.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/RectTransform.h"

namespace fs = std::filesystem;

namespace GameUtility {
namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not expanded again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

// RFC 1321, written out so no crypto library is needed for one tool helper.
class Md5 {
public:
    // Input may arrive in pieces of any size. Bytes collect in the buffer and each full 64 are
    // mixed in at once: 70 bytes run one Block and leave 6 waiting.
    void Update(const unsigned char* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            _buffer[_used++] = data[i];
            if (_used == 64) {
                Block(_buffer.data());
                _used = 0;
            }
        }
        _length += size;
    }
    // Padding goes through Update and changes the state, so call this once, after the last data.
    std::string HexDigest() {
        // Read before padding, because Update counts the padding bytes too; 3 input bytes give 24
        // bits.
        std::uint64_t bits = _length * 8;
        unsigned char pad = 0x80;
        Update(&pad, 1);
        // Zeros fill up to byte 56, leaving 8 for the length. After 3 input bytes and the 0x80
        // that takes 52 zeros. After 60 input bytes the count is already 61, so the zeros complete
        // this block and go on to byte 56 of the next.
        unsigned char zero = 0;
        while (_used != 56) Update(&zero, 1);
        // The length goes in lowest byte first. Its eighth byte fills the buffer and triggers the
        // final Block, so nothing is left over.
        for (int i = 0; i < 8; ++i) {
            unsigned char byte = static_cast<unsigned char>(bits >> (8 * i));
            Update(&byte, 1);
        }
        static const char* digits = "0123456789abcdef";
        std::string hex;
        for (std::uint32_t word : _state)
            for (int i = 0; i < 4; ++i) {
                // Each word is printed lowest byte first: 0x67452301 comes out as 01234567.
                unsigned byte = (word >> (8 * i)) & 0xFF;
                hex += digits[byte >> 4];
                hex += digits[byte & 15];
            }
        return hex;
    }

private:
    // Valid for c from 1 to 31, since shifting a 32-bit value by 32 is undefined; the shift table
    // stays between 4 and 23.
    static std::uint32_t Rotate(std::uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }
    void Block(const unsigned char* chunk) {
        static const int shifts[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                       5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                       4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                       6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
        std::uint32_t m[16];
        // Assembling words from single bytes gives the same result on any machine byte order. The
        // casts come before the shifts so that a high byte is not shifted into the sign bit of an
        // int.
        for (int i = 0; i < 16; ++i)
            m[i] = std::uint32_t(chunk[i * 4]) | std::uint32_t(chunk[i * 4 + 1]) << 8 |
                   std::uint32_t(chunk[i * 4 + 2]) << 16 | std::uint32_t(chunk[i * 4 + 3]) << 24;
        std::uint32_t a = _state[0], b = _state[1], c = _state[2], d = _state[3];
        for (int i = 0; i < 64; ++i) {
            std::uint32_t f;
            // Index of the message word for this step. Each group of 16 steps visits all 16 words
            // in its own order: step 16 takes (5 * 16 + 1) % 16 = 1, step 32 takes 5 and step 48
            // takes 0.
            int g;
            if (i < 16) { f = (b & c) | (~b & d); g = i; }
            else if (i < 32) { f = (d & b) | (~d & c); g = (5 * i + 1) % 16; }
            else if (i < 48) { f = b ^ c ^ d; g = (3 * i + 5) % 16; }
            else { f = c ^ (b | ~d); g = (7 * i) % 16; }
            // The step constant is computed instead of listed: the sine of the step number in
            // radians, without its sign, scaled by 2^32. It is below 1 before scaling, so the
            // result fits 32 bits.
            std::uint32_t k = std::uint32_t(std::floor(std::fabs(std::sin(double(i + 1))) * 4294967296.0));
            f = f + a + k + m[g];
            a = d;
            d = c;
            c = b;
            b = b + Rotate(f, shifts[i]);
        }
        // Adding to the old state, with unsigned wrap-around, chains the blocks so that each one
        // depends on those before it.
        _state[0] += a;
        _state[1] += b;
        _state[2] += c;
        _state[3] += d;
    }

    std::array<std::uint32_t, 4> _state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<unsigned char, 64> _buffer{};
    size_t _used = 0;
    std::uint64_t _length = 0;
};

} // namespace

std::string UtilityHelper::PersistentDataPath() { return Engine::Paths::DataDir(); }

std::string UtilityHelper::AssetPath() { return Engine::Resources::Root(); }

std::string UtilityHelper::ConvertToObsPath(const std::string& path) {
    // Only a leading "Assets/" is converted, and its 7 characters are cut off below;
    // "Assets/UI/a.png" becomes the resource root plus "/UI/a.png". Other paths come back
    // unchanged.
    if (path.rfind("Assets/", 0) != 0) return path;
    return Engine::Resources::Root() + "/" + path.substr(7);
}

std::string UtilityHelper::ConverToRelativePath(const std::string& path) {
    std::string converted = path;
    // The reverse of ConvertToObsPath; a path that does not contain the root is returned as it is.
    ReplaceAll(converted, Engine::Resources::Root() + "/", "Assets/");
    return converted;
}

// The {0} is a slot for the message, which Log fills in. Black and values outside the enum take
// the default.
std::string UtilityHelper::GetColor(LogColor color) {
    switch (color) {
    case LogColor::RED: return "<color=#FF0000>{0}</color>";
    case LogColor::GREEN: return "<color=#00FF00>{0}</color>";
    case LogColor::BLUE: return "<color=#0000FF>{0}</color>";
    case LogColor::YELLOW: return "<color=#FFFF00>{0}</color>";
    case LogColor::PURPLE: return "<color=#FF00FF>{0}</color>";
    default: return "<color=#000000>{0}</color>";
    }
}

void UtilityHelper::Log(const std::string& msg, LogColor color) {
    // Black is the default colour and is logged as plain text without a tag.
    if (color == LogColor::BLACK) {
        Engine::Log::Info(msg);
        return;
    }
    std::string text = GetColor(color);
    ReplaceAll(text, "{0}", msg);
    Engine::Log::Info(text);
}

void UtilityHelper::LogError(const std::string& msg) { Engine::Log::Error(msg); }

void UtilityHelper::LogWarning(const std::string& msg) { Engine::Log::Warning(msg); }

float UtilityHelper::CalcDistanceInXYAxis(float x1, float y1, float x2, float y2) {
    return glm::length(glm::vec2(x1 - x2, y1 - y2));
}

float UtilityHelper::CalcDistanceInXYAxis(glm::vec3 p1, glm::vec3 p2) { return CalcDistanceInXYAxis(p1.x, p1.y, p2.x, p2.y); }

// Compares axis by axis, not by distance: a move of 0.02 on all three axes is no change at the
// initial threshold of 0.03.
bool UtilityHelper::CheckVector3Changed(glm::vec3 v1, glm::vec3 v2) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(v1[i] - v2[i]) > changedThreshold) return true;
    return false;
}

// Copies recursively and merges into an existing target: files of the same name are overwritten,
// others there stay. A missing source is only logged, while other file system errors throw.
void UtilityHelper::CopyFolder(const std::string& from, const std::string& to) {
    if (!fs::exists(from)) {
        Engine::Log::Error("拷贝文件失败：文件不存在(" + from + ")");
        return;
    }
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        std::string target = to + "/" + entry.path().filename().string();
        if (entry.is_directory()) CopyFolder(entry.path().string(), target);
        else fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
}

// The path needs at least one '/'; without it an error is logged and the result is empty.
std::string UtilityHelper::GetFileName(const std::string& path, bool hideBack) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        Engine::Log::Error("获取文件名称失败");
        return "";
    }
    std::string name = path.substr(slash + 1);
    // Cuts at the first dot, so "a/b.tar.gz" gives "b"; a name without a dot stays whole.
    if (hideBack) name = name.substr(0, name.find('.'));
    return name;
}

// Cuts at the last dot, so "a/b.tar.gz" gives "a/b.tar"; without a dot the whole path is returned.
std::string UtilityHelper::RemoveSuffix(const std::string& path) { return path.substr(0, path.rfind('.')); }

std::string UtilityHelper::RemoveNameClone(std::string oldName) {
    ReplaceAll(oldName, "(Clone)", "");
    return oldName;
}

// The steady clock ignores changes to the system time, but its zero point is arbitrary, so only
// differences between two readings mean anything.
std::int64_t UtilityHelper::NowTicks() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count() / 100;
}

void UtilityHelper::TimerStart() { timerStart = NowTicks(); }

float UtilityHelper::TimerEnd() {
    std::int64_t now = NowTicks();
    // 10000 ticks make a millisecond, and the integer division drops the rest: 25000 ticks give 2.
    float elapsed = float((now - timerStart) / 10000);
    // Restarts the timer, so repeated calls measure one lap after another.
    timerStart = now;
    return elapsed;
}

std::string UtilityHelper::CalcMD5(const std::string& path) {
    // Every failure, whatever raised it, carries the one prefix callers look for.
    try {
        // Checked on its own because some platforms let a directory be opened as a stream and fail
        // only on reading.
        if (fs::is_directory(path)) throw std::runtime_error("is a directory: " + path);
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open " + path);
        // The extra parentheses keep this from being parsed as a function declaration. The whole
        // file is held in memory.
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) throw std::runtime_error("cannot read " + path);
        Md5 md5;
        md5.Update(bytes.data(), bytes.size());
        return md5.HexDigest();
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("GetMD5HashFromFile() fail,error:") + e.what());
    }
}

// Throws std::filesystem::filesystem_error when the file does not exist.
std::int64_t UtilityHelper::GetFileSize(const std::string& filePath) { return std::int64_t(fs::file_size(filePath)); }

void UtilityHelper::Normalize(Engine::Transform& transform) {
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void UtilityHelper::Normalize(Engine::RectTransform& transform) {
    // The cast selects the Transform overload; without it this function would call itself forever.
    Normalize(static_cast<Engine::Transform&>(transform));
    // Anchors at the parent's opposite corners with zero offsets stretch the rectangle over the
    // whole parent.
    transform.SetAnchorMin({0, 0});
    transform.SetAnchorMax({1, 1});
    transform.SetOffsetMin({0, 0});
    transform.SetOffsetMax({0, 0});
}

void UtilityHelper::ResetPivot(Engine::RectTransform& transform, glm::vec2 relativePosition, float thresholdX, float thresholdY) {
    // Each axis snaps to 0 or 1, with the threshold itself going to 0: at 0.5, a position of 0.5
    // gives 0 and 0.6 gives 1.
    transform.SetPivot({relativePosition.x <= thresholdX ? 0.0f : 1.0f, relativePosition.y <= thresholdY ? 0.0f : 1.0f});
}

// Overwrites the local position without keeping the old one, so a caller who wants it back must
// save it first.
void UtilityHelper::ShiftOut(Engine::Transform& transform) { transform.SetLocalPosition({0, 102.4f, 0}); }

} // namespace GameUtility
