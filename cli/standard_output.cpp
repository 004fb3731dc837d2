#include "standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "cli_contract.h"
#include "console.h"
#include "translation.h"

DescriptorBuffer::DescriptorBuffer(int descriptor) : descriptor_(descriptor) {
    // One place is kept free, so that overflow can always store its character before writing.
    setp(buffer_.data(), buffer_.data() + buffer_.size() - 1);
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return WriteOut() ? traits_type::not_eof(c) : traits_type::eof();
}

int DescriptorBuffer::sync() { return WriteOut() ? 0 : -1; }

bool DescriptorBuffer::WriteOut() {
    const char* next = pbase();
    while (error_ == 0 && next < pptr()) {
        const ssize_t written = ::write(descriptor_, next, static_cast<std::size_t>(pptr() - next));
        if (written > 0) {
            next += written;
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A reader that drains slowly, on a descriptor set not to wait: wait here.
            if (!WaitUntilWritable(descriptor_)) error_ = EAGAIN;
        } else if (written == 0 || errno != EINTR) {
            error_ = written == 0 ? EIO : errno;  // nothing written and no cause: no progress ever
        }
    }
    // What failed to go out is dropped: every later write fails too.
    setp(buffer_.data(), buffer_.data() + buffer_.size() - 1);
    return error_ == 0;
}

StandardOutput::StandardOutput() : buffer_(STDOUT_FILENO), previous_(std::cout.rdbuf(&buffer_)) {
    PrepareConsole();
}

StandardOutput::~StandardOutput() { std::cout.rdbuf(previous_); }

namespace {

// The likely causes of a failed write to `descriptor` in the program's language; the system
// words any other.
std::string CauseOf(int error, int descriptor) {
    switch (error) {
        case ENOSPC:
            return Translated(QT_TRANSLATE_NOOP("Ohmira", "na zařízení není místo"));
        case EBADF:
            if (OpenForReadingOnly(descriptor))
                return Translated(QT_TRANSLATE_NOOP("Ohmira", "výstup je otevřen jen pro čtení"));
            return Translated(QT_TRANSLATE_NOOP("Ohmira", "výstup je zavřený"));
        case EIO:
            return Translated(QT_TRANSLATE_NOOP("Ohmira", "chyba zařízení"));
        case EFBIG:
            return Translated(QT_TRANSLATE_NOOP("Ohmira", "soubor by byl příliš velký"));
        case EACCES:
        case EPERM:
        case EROFS:
            return Translated(QT_TRANSLATE_NOOP("Ohmira", "zápis není dovolen"));
        default:
            return std::strerror(error);
    }
}

}  // namespace

int StandardOutput::Finished(int status) {
    std::cout.flush();
    const int error = buffer_.Error();
    if (error == 0) return status;
    if (error != EPIPE)
        std::cerr << Translated(QT_TRANSLATE_NOOP("Ohmira", "Výstup nelze zapsat: %1"),
                                {CauseOf(error, STDOUT_FILENO)})
                  << '\n';
    return static_cast<int>(ExitStatus::ErrorMessage);
}
