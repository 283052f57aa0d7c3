// The program's one window and its OpenGL ES 3 context. Headless, it draws into the same kind
// of context without a display (SDL's offscreen driver), so that runs and tests see real pixels.
#pragma once

#include <memory>

#include "platform/engine/render/texture.h"

namespace engine {

struct WindowOptions {
  int width = 810, height = 1440;
  bool headless = false;
  std::string title = "client";

  // Of the screen that the device settings report, which a program's `--size` sets.
  static WindowOptions ForDevice(bool headless);
};

class Window {
 public:
  ~Window();

  // Throws when no context can be had. Opening again replaces the window.
  void Open(const WindowOptions& options);
  void Close();
  bool IsOpen() const { return _window != nullptr; }
  int Width() const { return _width; }
  int Height() const { return _height; }

  // Shows what was drawn.
  void Present();
  // What the screen shows now, row 0 at the bottom.
  std::shared_ptr<Texture2D> ReadPixels() const;

 private:
  void* _window = nullptr;  // SDL_Window
  void* _context = nullptr;
  int _width = 0, _height = 0;
};

// The screen as scripts see it: its size and what it shows.
struct Screen {
  // The window's, or without one the size that the device settings report.
  static int Width();
  static int Height();
  static std::shared_ptr<Texture2D> ReadPixels();
  // Writes what the screen shows to a PNG, or a JPEG when the name ends so.
  static void Capture(const std::string& path);
  // The same at the end of the next frame that is drawn, before it is shown: what a program does
  // as it quits. A failure is logged.
  static void CaptureAfterDrawing(const std::string& path);
};

}  // namespace engine
