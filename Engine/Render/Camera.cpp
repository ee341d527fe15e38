/*
 * Tracks the enabled cameras and converts points between world, viewport and screen pixels for an
 * orthographic view. Screen conversions go through viewport space, where 0 to 1 spans the view,
 * and take their pixel size from Screen. The camera's rotation plays no part.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Platform/Display.h"

#include <algorithm>
#include <vector>

namespace Engine {

ENGINE_REGISTER_TYPE(Camera)

namespace {
// Unowned pointers in the order of enabling; OnDisable must run before a camera is destroyed, or
// Main would read a dead one.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

void Camera::DeclareFields(FieldList<Camera>& fields) {
    fields.Add("orthographicSize", &Camera::orthographicSize)
        .Add("backgroundColor", &Camera::backgroundColor)
        .Add("isMain", &Camera::isMain);
}

// The first enabled camera marked isMain wins, then the one enabled earliest; null when none is
// enabled.
Camera* Camera::Main() {
    auto& cameras = Enabled();
    auto main = std::find_if(cameras.begin(), cameras.end(), [](Camera* c) { return c->isMain; });
    if (main != cameras.end()) return *main;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

int Camera::PixelWidth() const { return Screen::Width(); }
int Camera::PixelHeight() const { return Screen::Height(); }
float Camera::Aspect() const { return float(PixelWidth()) / float(PixelHeight()); }
// orthographicSize is half the visible height: 5 on a 960-pixel screen gives 10 / 960, about
// 0.0104 units. The height must not be zero.
float Camera::WorldPerPixel() const { return 2.0f * orthographicSize / float(PixelHeight()); }

// With size 5, a 540 by 960 screen and the camera at (0, 0, -10), the view is 5.625 by 10, so
// viewport (1, 1, 10) gives (2.8125, 5, 0).
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    glm::vec3 position = GetTransform().Position();
    float height = 2.0f * orthographicSize, width = height * Aspect();
    return {position.x + (viewport.x - 0.5f) * width, position.y + (viewport.y - 0.5f) * height,
            position.z + viewport.z};
}

// Exact reverse of ViewportToWorldPoint, so change both together; a zero orthographicSize would
// divide by zero here.
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec3 position = GetTransform().Position();
    float height = 2.0f * orthographicSize, width = height * Aspect();
    return {(world.x - position.x) / width + 0.5f, (world.y - position.y) / height + 0.5f, world.z - position.z};
}

// Only x and y are scaled; z stays a distance from the camera in world units.
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint({screen.x / float(PixelWidth()), screen.y / float(PixelHeight()), screen.z});
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 viewport = WorldToViewportPoint(world);
    return {viewport.x * float(PixelWidth()), viewport.y * float(PixelHeight()), viewport.z};
}

} // namespace Engine
