// JavaScript linked into the program (cmake/web.cmake, --js-library). SDL's browser code calls
// two of the runtime's helpers from its inline JavaScript; asking for them here links them in.
mergeInto(LibraryManager.library, {
  cupcake_link_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  cupcake_link_sdl_helpers: function () {},
});
