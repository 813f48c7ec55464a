#include "platform/sdl/GlFrameFences.h"

#include "engine/core/Debug.h"

namespace platform {

namespace {

// Far beyond any frame; a wait this long means the driver is stuck, not slow.
constexpr GLuint64 kWaitNanoseconds = 2'000'000'000;

}  // namespace

GlFrameFences::~GlFrameFences() {
    for (GLsync& f : fences_)
        if (f) glDeleteSync(f);
}

void GlFrameFences::WaitForSlot() {
    GLsync& oldest = fences_[size_t(next_)];
    if (!oldest) return;
    const GLenum r = glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds);
    if (r == GL_TIMEOUT_EXPIRED || r == GL_WAIT_FAILED) {
        if (timeouts_++ == 0) engine::Debug::LogWarning("renderer: a frame did not finish within 2 s");
    }
    glDeleteSync(oldest);
    oldest = nullptr;
}

void GlFrameFences::EndFrame() {
    GLsync& slot = fences_[size_t(next_)];
    if (slot) glDeleteSync(slot);
    slot = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    next_ = (next_ + 1) % kInFlight;
}

}  // namespace platform
