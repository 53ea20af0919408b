// `MyNewPlatoonsHandler`: follows the player's new platoons; one per hangar context. Main thread
// only.
#pragma once

class MyNewPlatoonsHandler {};
