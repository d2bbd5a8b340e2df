/*
 * Lists the fields of the research record for serialization; a field added to the struct must be
 * added here too.
 */
#include "research/api/research_data.h"

#include "platform/serialization/field_list.h"

namespace Kolvane {

KOLVANE_FIELDS(ResearchData, "ResearchData", mTechs, sTechs, iTechs, mPoints, sPoints, iPoints, MilitaryUnlockedIDs,
               StabilityUnlockedIDs, IntatergenceUnlockedIDs, mResearchFinished, sResearchFinished, iResearchFinished,
               mRepeatableTimes, sRepeatableTimes, iRepeatableTimes)

}  // namespace Kolvane
