// Decoding every frame of an animation to ARGB colours, bottom row first: "gif" is kq's decoder,
// "gif/reference" giflib's with the same colour mapping.
#include <benchmark/benchmark.h>

#include "kq/gif/gif.h"
#include "tests/kq/gif_files.h"

namespace {

// Twelve frames of 480 x 320, some interlaced, some with their own table or a transparent colour.
const std::string& Animation() {
  static const std::string bytes = [] {
    gif_files::FileSpec spec{480, 320, 256, {}, 11};
    for (int f = 0; f < 12; ++f) {
      spec.frames.push_back({0, 0, 480, 320, f % 3 == 1, f % 4 == 2 ? 128 : 0, f % 2 ? 7 : -1, 4,
                             f % 4 == 2 ? 128 : 256});
    }
    return gif_files::Encode(spec);
  }();
  return bytes;
}

void Ours(benchmark::State& state) {
  const base::Bytes bytes(Animation());
  for (auto _ : state) {
    kq::GIF gif(bytes);
    for (const auto& frame : gif.Frames) {
      kq::GIF::ReadImageData(gif.Bytes, *frame);
      benchmark::DoNotOptimize(frame->Colors->data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void Reference(benchmark::State& state) {
  const std::string& bytes = Animation();
  for (auto _ : state) {
    auto frames = gif_files::DecodeWithGiflib(bytes);
    benchmark::DoNotOptimize(frames.back().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

}  // namespace

BENCHMARK(Ours)->Name("gif")->Unit(benchmark::kMillisecond);
BENCHMARK(Reference)->Name("gif/reference")->Unit(benchmark::kMillisecond);
