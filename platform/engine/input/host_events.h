// Hands what the window system reports to the engine: keys to Keyboard, the mouse and touches to
// Input (in screen pixels, y up), focus and minimising to Application (a minimised window is a
// paused application), and closing the window as a quit.
#pragma once

namespace engine {

// Between frames, on the main thread. Nothing happens while no window is open.
void PumpHostEvents();

}  // namespace engine
