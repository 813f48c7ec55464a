#pragma once

namespace game {

// Marker of every service the service registry can hold.
class IZkService {
public:
    virtual ~IZkService() = default;
};

}  // namespace game
