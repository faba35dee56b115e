#pragma once
// A sound loaded from a WAV file. Its length is known from the file whether or not an audio
// device is open; the mixer's copy of the samples is made when a device needs it.

#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace Engine {

class AudioClip {
 public:
  // Reads and checks a WAV file. Throws AssetError naming the file when it is not a
  // readable WAV file.
  static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);

  AudioClip(std::string name, std::filesystem::path file, double length, int frequency, int channels);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The file name without extension ("click1").
  const std::string& Name() const { return _name; }
  const std::filesystem::path& File() const { return _file; }
  // Seconds.
  double Length() const { return _length; }
  int Frequency() const { return _frequency; }
  int Channels() const { return _channels; }

  // The samples converted for the open mixer, loaded on first use; null when the mixer
  // cannot read them (a line is logged).
  Mix_Chunk* MixerChunk();

 private:
  std::string _name;
  std::filesystem::path _file;
  double _length;
  int _frequency;
  int _channels;
  Mix_Chunk* _chunk = nullptr;
  bool _chunkFailed = false;
};

}  // namespace Engine
