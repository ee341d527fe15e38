#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"

// Covers the battle board while its fighters are still being made, so no frame shows a fighter
// without its look or a widget before its first values; it steps aside one frame after the last
// fighter is set up, and after a second at the latest so a failed creation cannot hide the battle.
class BoardCover : public Engine::Component {
public:
    static constexpr int MaxFrames = 50;

    static void DeclareFields(Engine::FieldList<BoardCover>&) {}

protected:
    void LateUpdate() override;

private:
    int _frames = 0;
    int _readyFrames = 0;
};
