#pragma once
// What a batch worker process and its parent say to each other over their
// pipes: the parent sends a list index (a 32-bit integer), the worker sends
// back one framed message, the outcome of that project.

#include <cstddef>
#include <string>
#include <string_view>

#include "BatchJobs.h"

namespace wl {

// The outcome as the bytes a worker sends, and back; false for bytes that
// are not a whole outcome (a worker that died while sending).
std::string EncodeOutcome(const TProjectOutcome& outcome);
bool DecodeOutcome(const std::string& bytes, TProjectOutcome& outcome);

// The message a worker sends for each file as soon as it is written, so
// that the files of a worker that is killed are known; false for bytes that
// are not one.
std::string EncodeFileWritten(const std::string& file);
bool DecodeFileWritten(const std::string& bytes, std::string& file);

// A message on a pipe: the length of the bytes, then the bytes.
std::string Framed(const std::string& message);
// Takes one whole message off the front of the received bytes, if there is one.
bool TakeMessage(std::string& received, std::string& message);

// Reads all the bytes, going on after an interrupted call; false when the
// other end is gone or on any other failure. (Files.h's WriteAll writes.)
bool ReadAll(int fd, void* data, std::size_t size);

}  // namespace wl
