#pragma once

namespace runtime {

class Library;

// Lets sounds find their files in a library: a sound class made in code
// takes its bound symbol's file, and a timeline frame that names a sound
// symbol plays it. The library itself knows nothing of sounds; start-up
// connects the two once the file is loaded.
class LibrarySounds {
public:
    LibrarySounds() = delete;
    // Installs Sound's source resolver and MovieClip's frame-sound hook,
    // both reading this library, which must outlive them.
    static void connect(Library& library);
};

}
