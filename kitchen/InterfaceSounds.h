#pragma once

// The interface's sound effects, at full volume; nothing in a scene without the sound service.
namespace interface_sounds {

void button();
void popUp();
void popDown();

}  // namespace interface_sounds
