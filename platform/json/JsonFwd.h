// Forward declarations of the JSON facility.
#pragma once

namespace engine {

class Json;
struct JsonNode;
class JsonBuilder;
class JsonWriter;

} // namespace engine
