#pragma once
// libjpeg ends the process on an error unless told otherwise; this error
// manager jumps back to the caller's setjmp instead, with the message kept.
// Header-only and free of Qt, so that the tests of the pictures can use it too.

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

struct JpegErrorTrap {
    jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it is a pointer to the trap
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Usage: `info.err = armJpegErrorTrap(trap); if (setjmp(trap.jump)) { ...failed... }`
// before any other libjpeg call on `info`.
inline jpeg_error_mgr* armJpegErrorTrap(JpegErrorTrap& trap) {
    jpeg_std_error(&trap.manager);
    trap.message[0] = '\0';
    trap.manager.error_exit = [](j_common_ptr info) {
        auto* self = reinterpret_cast<JpegErrorTrap*>(info->err);
        info->err->format_message(info, self->message);
        std::longjmp(self->jump, 1);
    };
    // Warnings are counted in num_warnings; the caller decides what they mean.
    trap.manager.output_message = [](j_common_ptr) {};
    return &trap.manager;
}
