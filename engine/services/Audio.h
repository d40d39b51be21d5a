#pragma once

// The engine's audio: the backend interface, the sources the game plays through, and the two
// backends that make no sound.
#include "engine/services/AudioBackend.h"
#include "engine/services/AudioSource.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/services/SilentAudioBackend.h"
