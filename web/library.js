// Runtime pieces SDL's audio needs in the page; the compiler leaves them out unless named.
mergeInto(LibraryManager.library, {
  vm_web_library_deps__deps: ['$autoResumeAudioContext', '$dynCall'],
  vm_web_library_deps: function () {},
});
