// The page runtime's functions that SDL2's emscripten code calls from its inline JavaScript;
// SDL built outside emscripten's own ports has to ask for them.
mergeInto(LibraryManager.library, {
  pigmora_sdl_runtime__deps: ['$autoResumeAudioContext', '$dynCall'],
  pigmora_sdl_runtime: function () {},
});
