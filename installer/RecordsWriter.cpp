#include "installer/RecordsWriter.h"

#include <deque>
#include <mutex>
#include <utility>

namespace corvane {
namespace {

struct PendingChange {
  std::unique_ptr<RecordFile> file;
  RecordsChange change;
};

// The queue of the whole program, and whether a thread is working through it.
struct RecordsQueue {
  std::mutex mutex;
  std::deque<PendingChange> pending;
  bool writing = false;
};

RecordsQueue& ProgramQueue() {
  static RecordsQueue queue;
  return queue;
}

// The next change handed over; when there is none, the queue is left to the next
// caller.
bool TakeNext(RecordsQueue& queue, PendingChange& next) {
  const std::lock_guard lock(queue.mutex);
  if (queue.pending.empty()) {
    queue.writing = false;
    return false;
  }
  next = std::move(queue.pending.front());
  queue.pending.pop_front();
  return true;
}

}  // namespace

bool ChangeInstallRecords(std::unique_ptr<RecordFile> file, RecordsChange change) {
  RecordsQueue& queue = ProgramQueue();
  {
    const std::lock_guard lock(queue.mutex);
    if (queue.writing) {
      queue.pending.push_back(PendingChange{std::move(file), std::move(change)});
      return true;
    }
    queue.writing = true;
  }
  const bool written = UpdateRecordFile(*file, change);
  PendingChange next;
  while (TakeNext(queue, next)) static_cast<void>(UpdateRecordFile(*next.file, next.change));
  return written;
}

}  // namespace corvane
