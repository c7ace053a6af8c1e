// The one writer of the install records in the whole program. Worker threads of two
// operations can finish at once, and each would read the document, change it and write
// it back; run side by side, the later write would drop the earlier one's record. So
// every change goes through this queue, and only the thread that holds it reads,
// changes and writes the document. Any thread.
#pragma once

#include <memory>

#include "installer/RecordFileUpdate.h"

namespace corvane {

// When no other thread is writing records, applies `change` to the document behind
// `file` here (UpdateRecordFile), and then every change that other threads handed over
// meanwhile, in the order they came. When another thread is writing, hands the change
// over to it and returns at once: that thread applies it after its own. True when this
// call wrote the document or handed the change over; false when its own write failed.
bool ChangeInstallRecords(std::unique_ptr<RecordFile> file, RecordsChange change);

}  // namespace corvane
