#pragma once

namespace Engine {

// Whether anybody sees or hears the run. A headless battle that writes no picture has nobody, and
// work whose only effect is on screen may then be left out; every other run keeps it all.
class Audience {
public:
    static bool Present();
    static void SetPresent(bool present);
};

} // namespace Engine
