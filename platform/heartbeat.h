#pragma once
// Long work on the window's thread, such as the scan of a folder of a million files,
// beats now and then, so that the system never takes the window for one that has stopped
// answering.

namespace quorvel {

class Heartbeat {
public:
    virtual ~Heartbeat() = default;
    // Cheap enough to call for every entry of a folder: it tells the system only now and then.
    virtual void Beat() = 0;
};

}  // namespace quorvel
