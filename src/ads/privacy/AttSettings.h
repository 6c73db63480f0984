#pragma once

#include <string>

namespace Tolva::Ads {

/// Where the legal texts are. A link whose address is empty opens nothing.
struct AttSettings {
    std::string policyUrl;
    std::string termsUrl;
};

} // namespace Tolva::Ads
