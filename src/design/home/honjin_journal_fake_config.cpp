/*
 * Loads the fixed journal lines into a table by id.
 */
#include "design/home/honjin_journal_fake_config.h"

namespace vorda {

void HonjinJournalFakeConfig::InitInstance() { ReadTable("HonjinJournalFake", &HonjinJournalFakeConfig::id); }

}  // namespace vorda
