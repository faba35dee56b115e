#pragma once
// Writes a small mono 8-bit PCM WAV file of a quiet square wave, for sound tests that need
// clips of known length.

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace Tests {

inline void WriteWav(const std::filesystem::path& file, double seconds, int rate = 8000) {
  const auto samples = static_cast<std::uint32_t>(seconds * rate + 0.5);
  auto u32 = [](std::ofstream& o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [](std::ofstream& o, std::uint16_t v) {
    o.put(static_cast<char>(v & 0xff));
    o.put(static_cast<char>(v >> 8));
  };
  std::filesystem::create_directories(file.parent_path());
  std::ofstream o(file, std::ios::binary);
  o.write("RIFF", 4);
  u32(o, 36 + samples);
  o.write("WAVEfmt ", 8);
  u32(o, 16);
  u16(o, 1);  // PCM
  u16(o, 1);  // mono
  u32(o, static_cast<std::uint32_t>(rate));
  u32(o, static_cast<std::uint32_t>(rate));  // bytes per second
  u16(o, 1);                                 // block align
  u16(o, 8);                                 // bits
  o.write("data", 4);
  u32(o, samples);
  for (std::uint32_t i = 0; i < samples; ++i) o.put(static_cast<char>((i / 20) % 2 ? 140 : 116));
}

}  // namespace Tests
