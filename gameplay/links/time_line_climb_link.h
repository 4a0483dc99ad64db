#pragma once
// The climb intro of a climb track (TimeLineClimb) as the flow calls it: skipping the intro starts
// the climb at once.
namespace QuavGame::Ultilities {

class ITimeLineClimb {
public:
    virtual ~ITimeLineClimb() = default;

    virtual void SkipIntro() = 0;
};

}  // namespace QuavGame::Ultilities
