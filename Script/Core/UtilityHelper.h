#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"

namespace Engine { class RectTransform; }

namespace GameUtility {

// The colours of UtilityHelper::Log, which nothing calls.
enum class LogColor : std::int32_t { BLACK = 0, RED = 1, GREEN = 2, BLUE = 3, YELLOW = 4, PURPLE = 5 };

// General helpers for paths, files, logging and transforms that the game keeps for its tools; nothing calls them.
class UtilityHelper {
public:
    inline static float changedThreshold = 0.03f;
    // 100-ns ticks.
    inline static std::int64_t timerStart = 0;

    static std::string ConvertToObsPath(const std::string& path);
    static std::string ConverToRelativePath(const std::string& path);
    static std::string GetColor(LogColor color);
    static void Log(const std::string& msg, LogColor color = LogColor::BLACK);
    static void LogError(const std::string& msg);
    static void LogWarning(const std::string& msg);
    static float CalcDistanceInXYAxis(float x1, float y1, float x2, float y2);
    static float CalcDistanceInXYAxis(glm::vec3 p1, glm::vec3 p2);
    static bool CheckVector3Changed(glm::vec3 v1, glm::vec3 v2);
    static std::string PersistentDataPath();
    static std::string AssetPath();
    static void CopyFolder(const std::string& from, const std::string& to);
    static std::string GetFileName(const std::string& path, bool hideBack);
    static std::string RemoveSuffix(const std::string& path);
    static std::string RemoveNameClone(std::string oldName);
    static void TimerStart();
    static float TimerEnd();
    // 32 lowercase hex digits; throws std::runtime_error "GetMD5HashFromFile() fail,error:" + cause.
    static std::string CalcMD5(const std::string& path);
    // Kept for the tools' callers: it checks the object against none and deletes nothing.
    static void DeleteObject(const Engine::Object* obj) { (void)(obj == nullptr); }
    static std::int64_t GetFileSize(const std::string& filePath);
    static void Normalize(Engine::Transform& transform);
    static void Normalize(Engine::RectTransform& transform);
    static void ResetPivot(Engine::RectTransform& transform, glm::vec2 relativePosition, float thresholdX, float thresholdY);
    static void ShiftOut(Engine::Transform& transform);

    // Replaces cls with value; false when nothing changed.
    template <typename T>
    static bool SetClass(Engine::Ref<T>& cls, Engine::Object* value) {
        if (!value) {
            if (!cls) return false;
            cls.Reset();
            return true;
        }
        if (cls && cls->InstanceId() == value->InstanceId()) return false;
        T* typed = dynamic_cast<T*>(value);
        if (!typed) throw std::bad_cast();
        cls = Engine::Ref<T>(typed);
        return true;
    }

private:
    static std::int64_t NowTicks();
};

} // namespace GameUtility
