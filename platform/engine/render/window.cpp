#include "platform/engine/render/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/base/system/files.h"
#include "platform/base/system/global.h"
#include "platform/base/text/strings.h"
#include "platform/engine/device/application.h"
#include "platform/engine/render/gpu.h"
#include "platform/engine/render/render_system.h"

namespace engine {
namespace {

uint64_t lastGeneration = 0;

[[noreturn]] void Fail(const std::string& what) {
  throw Error("the window cannot be opened: " + what + ": " + SDL_GetError());
}

}  // namespace

WindowOptions WindowOptions::ForDevice(bool headless) {
  const DeviceSettings& device = Application::Facts();
  return {.width = device.screenWidth, .height = device.screenHeight, .headless = headless};
}

Window::~Window() { Close(); }

void Window::Open(const WindowOptions& options) {
  Close();
  if (options.width <= 0 || options.height <= 0) {
    throw ArgumentError("a window of " + std::to_string(options.width) + " x " +
                        std::to_string(options.height) + " cannot be opened");
  }
  // Video and the GL library stay loaded for the rest of the process once they are: the driver
  // keeps state that it frees only at exit, and a new window need not load it again.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no video");
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      Fail("no OpenGL ES library");
    }
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const Uint32 flags =
      SDL_WINDOW_OPENGL | (options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  auto* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // so that another attempt may choose another driver
    Fail("no window");
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("no OpenGL ES 3 context");
  }
  _window = window;
  _context = context;
  SDL_GL_GetDrawableSize(window, &_width, &_height);
  gpu::SetGeneration(++lastGeneration);
  Global<RenderSystem>();  // draws from the next frame on
}

void Window::Close() {
  if (!_window) return;
  gpu::SetGeneration(0);
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
  _window = _context = nullptr;
  _width = _height = 0;
}

// Drawing offscreen, the swap has no back buffer to show and leaves the frame's commands queued;
// a software driver then keeps every frame's in memory. The flush hands them over each frame.
void Window::Present() {
  if (!_window) return;
  SDL_GL_SwapWindow(static_cast<SDL_Window*>(_window));
  glFlush();
}

std::shared_ptr<Texture2D> Window::ReadPixels() const {
  if (!_window) throw Error("there is no window to read");
  Global<RenderSystem>().BeforeUse();
  auto texture = std::make_shared<Texture2D>(_width, _height);
  texture->name = "screen";
  std::vector<Color32> pixels(size_t(_width) * _height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL's rows start at the bottom too.
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  texture->SetPixels32(std::move(pixels));
  return texture;
}

int Screen::Width() {
  const Window& window = Global<Window>();
  return window.IsOpen() ? window.Width() : Application::Facts().screenWidth;
}

int Screen::Height() {
  const Window& window = Global<Window>();
  return window.IsOpen() ? window.Height() : Application::Facts().screenHeight;
}
std::shared_ptr<Texture2D> Screen::ReadPixels() { return Global<Window>().ReadPixels(); }

void Screen::Capture(const std::string& path) {
  const auto pixels = ReadPixels();
  const std::string lower = ToLower(path);
  const bool jpeg = lower.ends_with(".jpg") || lower.ends_with(".jpeg");
  files::Write(path, jpeg ? pixels->EncodeToJPG(90) : pixels->EncodeToPNG());
}

}  // namespace engine

namespace engine {

void Screen::CaptureAfterDrawing(const std::string& path) {
  Global<RenderSystem>().beforePresent.push_back([path] { Capture(path); });
}

}  // namespace engine
