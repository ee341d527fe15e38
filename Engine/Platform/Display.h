#pragma once
#include "Engine/Render/Rect.h"

namespace Engine {

// The screen the game draws on: its pixel size and the safe area clear of notches.
class Screen {
public:
    static int Width();
    static int Height();
    // Screen pixels, origin bottom-left; the whole screen unless a platform says otherwise.
    static Rect SafeArea();
    static void SetSize(int width, int height);
    static void SetSafeArea(const Rect& area);
    static void ClearSafeArea();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

} // namespace Engine
