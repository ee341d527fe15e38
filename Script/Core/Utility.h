#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <glm/vec3.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/SystemRandom.h"

namespace GameUtility {

// General helpers: shuffles, a stable sort and rotations on the board.
class Utility {
public:
    // Shuffled copy in which every element is swapped with one strictly behind it, so for two or more
    // elements none stays in place. `next(a, b)` draws a whole number in [a, b).
    template <typename T, typename Next>
    static std::vector<T> RandomSort(const std::vector<T>& list, Next&& next) {
        std::vector<T> copy = list;
        int n = int(copy.size());
        for (int i = 1; i < n; ++i) {
            int j = next(i, n);
            std::swap(copy[size_t(i - 1)], copy[size_t(j)]);
        }
        return copy;
    }

    // The generator of the shuffles, independent of GameState::random.
    static Engine::SystemRandom& random();

    template <typename T>
    static std::vector<T> RandomSort(const std::vector<T>& list) {
        return RandomSort(list, [](int a, int b) { return random().Next(a, b); });
    }

    // Insertion sort in place; elements that compare equal keep their order.
    template <typename T>
    static void StableSort(std::vector<T>* list, const std::function<int(const T&, const T&)>& comparison) {
        if (!list) throw std::invalid_argument("list");
        if (!comparison) throw std::invalid_argument("comparison");
        for (size_t i = 1; i < list->size(); ++i) {
            T element = std::move((*list)[i]);
            size_t at = i;
            while (at > 0 && comparison((*list)[at - 1], element) > 0) {
                (*list)[at] = std::move((*list)[at - 1]);
                --at;
            }
            (*list)[at] = std::move(element);
        }
    }
    template <typename T>
    static void StableSort(std::vector<T>& list, const std::function<int(const T&, const T&)>& comparison) {
        StableSort(&list, comparison);
    }

    // Loads the template "Prefabs/" + path, places it at `position`, turns it by `rotation` degrees about its own y
    // axis and parents it keeping its world placement; a missing template throws std::runtime_error. Nothing calls it.
    static Engine::Ref<Engine::GameObject> CreateFromTemplate(const std::string& path, Engine::Transform* parent,
                                                             glm::vec3 position, float rotation);
    // The same with the template loaded asynchronously; nothing calls it.
    static Engine::Task<Engine::Ref<Engine::GameObject>> CreateFromTemplateAsync(std::string path, Engine::Transform* parent,
                                                                                  glm::vec3 position, float rotation);
    // Calls `action` once after `interval` real milliseconds, on the main thread; nothing calls it.
    static void Timeout(float interval, std::function<void()> action);

    static glm::vec2 ConvertTransformToScreenPoint(const Engine::Transform& transform1);
    // transform1's local position taken through its own transform into world space, then into transform2's space.
    static glm::vec3 ConvertTransformToTransformSpaceAR(const Engine::Transform& transform1, const Engine::Transform& transform2);

    // Turns `vector` about `center` by `angle` degrees around z; the centre is added back to x and y only.
    static glm::vec3 RotatePoint(glm::vec3 vector, glm::vec3 center, float angle);
    // Turns about the origin by `angle` radians around z.
    static glm::vec3 RotateZ(glm::vec3 vector, float angle);
};

} // namespace GameUtility
