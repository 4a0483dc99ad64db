#include "foundation/data/data_manager_base.h"

#include "platform/core/application.h"
#include "platform/core/prefs.h"

namespace Base {

void DataManagerBase::Awake() { SAVEFILE = engine::Application::identifier(); }

void DataManagerBase::Reset() {
    engine::Prefs::DeleteAll();
    FileData::Delete(SAVEFILE);
}

}  // namespace Base
