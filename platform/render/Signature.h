// A running 64-bit FNV-1a hash of what is drawn, to tell whether two frames or layouts differ.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine::render {

class Signature {
public:
    void addBytes(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t index = 0; index < size; ++index) {
            m_value = (m_value ^ bytes[index]) * 1099511628211ULL;
        }
    }
    void add(std::string_view text)
    {
        add(text.size());
        addBytes(text.data(), text.size());
    }
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void add(const T& value)
    {
        addBytes(&value, sizeof(value));
    }
    uint64_t value() const { return m_value; }

private:
    uint64_t m_value = 14695981039346656037ULL;
};

} // namespace engine::render
