#pragma once
// The framework's data manager: the file name of the data file and its load, save and reset.
#include <optional>
#include <string>

#include "foundation/data/file_data.h"
#include "platform/core/behaviour.h"

namespace Base {

class DataManagerBase : public engine::Behaviour {
public:
    bool loadOnStart = true;
    bool saveOnPause = true;
    // Editor setting; the quit save happens in any case.
    bool saveOnQuit = true;

    // The data file's name without extension; the application identifier once a manager exists.
    inline static std::string SAVEFILE = "game";

    template <class T>
    std::optional<T> Load() const {
        return FileData::Load<T>(SAVEFILE, false);
    }
    template <class T>
    void Save(const T& data, const FileData::ErrorCallback& error) const {
        FileData::Save<T>(SAVEFILE, data, error, false);
    }
    // Deletes every stored setting and the data file.
    void Reset();

protected:
    void Awake() override;
};

}  // namespace Base
