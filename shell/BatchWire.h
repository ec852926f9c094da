#pragma once
// What a batch worker process and its parent say to each other over their
// pipes: the parent sends a list index (a 32-bit integer) and what it hands
// over with it (a framed message), the worker sends back one framed message,
// the outcome of that project.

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

// The settings as bytes for another process of the same program, and
// back; false for bytes that are not whole settings.
std::string EncodeSettings(const TProjectSettings& settings);
bool DecodeSettings(const std::string& bytes, TProjectSettings& settings);

// What the parent hands a worker with an entry: the entry as the parent
// read it (the settings it starts from, its file's bytes, its word history's
// name) and that history; false for bytes that are not one.
std::string EncodeHandOut(const TBatchEntryRead& read, const TWordHistory* history);
bool DecodeHandOut(const std::string& bytes, TBatchEntryRead& read, TWordHistory& history);

// A message on a pipe: the length of the bytes, then the bytes.
std::string Framed(const std::string& message);
// Takes one whole message off the front of the received bytes, if there is one.
bool TakeMessage(std::string& received, std::string& message);

// Reads one framed message off the pipe; false when the other end is gone
// before its end.
bool ReadMessage(int fd, std::string& message);

// Reads all the bytes, going on after an interrupted call; false when the
// other end is gone or on any other failure. (Files.h's WriteAll writes.)
bool ReadAll(int fd, void* data, std::size_t size);

}  // namespace wl
