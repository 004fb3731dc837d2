#pragma once

#include <array>
#include <streambuf>

// Standard output as ohmira-cli writes it: straight to its file descriptor, so that a failed write
// is known with its cause and ends the program with a message instead of a success. A reader
// that closes the pipe early (`| head -1`) ends the program quietly, as it ends other Unix tools.
// The one place that knows the system's calls for writing.

class DescriptorBuffer final : public std::streambuf {
  public:
    explicit DescriptorBuffer(int descriptor);

    // The errno of the first write that failed; 0 while none has.
    int Error() const { return error_; }

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool WriteOut();

    int descriptor_;
    int error_ = 0;
    std::array<char, 4096> buffer_{};
};

class StandardOutput {
  public:
    // std::cout writes through a DescriptorBuffer from now on, on a console readied by
    // PrepareConsole.
    StandardOutput();
    ~StandardOutput();
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    // Writes what is left. A failed write turns `status` into ExitStatus::ErrorMessage, with a
    // Czech message and the system's cause on standard error, except for a pipe whose reader is
    // gone, which ends without a word.
    int Finished(int status);

  private:
    DescriptorBuffer buffer_;
    std::streambuf* previous_;
};
