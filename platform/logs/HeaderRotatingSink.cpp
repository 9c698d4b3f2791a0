#include "HeaderRotatingSink.h"

#include <spdlog/details/os.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <utility>

namespace utility {
namespace logs {

HeaderRotatingSink::HeaderRotatingSink(std::string fileName, std::size_t maxSize,
                                       std::size_t maxFiles, std::string header)
    : m_fileName(std::move(fileName))
    , m_maxSize(maxSize)
    , m_maxFiles(maxFiles)
    , m_header(std::move(header))
{
    if (!m_header.empty() && m_header.back() != '\n')
        m_header.push_back('\n');
    m_file.open(m_fileName, false);
    m_open = true;
    m_size = m_file.size();
    if (m_size == 0)
        writeHeader();
    m_file.flush();
}

void HeaderRotatingSink::setHeader(std::string header)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!header.empty() && header.back() != '\n')
        header.push_back('\n');
    m_header = std::move(header);
}

void HeaderRotatingSink::truncate()
{
    std::lock_guard<std::mutex> lock(mutex_);
    m_open = false;
    m_file.open(m_fileName, true);
    m_open = true;
    m_size = 0;
    writeHeader();
    m_file.flush();
}

std::string HeaderRotatingSink::rotatedName(const std::string &fileName, std::size_t index)
{
    return spdlog::sinks::rotating_file_sink<std::mutex>::calc_filename(fileName, index);
}

void HeaderRotatingSink::sink_it_(const spdlog::details::log_msg &msg)
{
    spdlog::memory_buf_t formatted;
    formatter_->format(msg, formatted);
    ensureOpen();
    // A file holding no more than its header is never rotated, so a line
    // longer than the limit still lands whole in one file.
    if (m_maxSize > 0 && m_size + formatted.size() > m_maxSize && m_size > m_headerSize)
        rotate();
    m_file.write(formatted);
    m_size += formatted.size();
}

void HeaderRotatingSink::flush_()
{
    if (m_open)
        m_file.flush();
}

void HeaderRotatingSink::ensureOpen()
{
    // After a failed reopen the file stays closed; try again before writing.
    if (m_open)
        return;
    m_file.open(m_fileName, false);
    m_open = true;
    m_size = m_file.size();
}

void HeaderRotatingSink::rotate()
{
    m_open = false;
    m_file.close();
    for (std::size_t i = m_maxFiles; i > 0; --i) {
        const std::string src = rotatedName(m_fileName, i - 1);
        if (!spdlog::details::os::path_exists(src))
            continue;
        const std::string target = rotatedName(m_fileName, i);
        spdlog::details::os::remove(target);
        // On failure the current file is still emptied below, so it never
        // grows past its limit.
        spdlog::details::os::rename(src, target);
    }
    m_file.open(m_fileName, true);
    m_open = true;
    m_size = 0;
    writeHeader();
}

void HeaderRotatingSink::writeHeader()
{
    m_headerSize = m_header.size();
    if (m_header.empty())
        return;
    spdlog::memory_buf_t buf;
    buf.append(m_header.data(), m_header.data() + m_header.size());
    m_file.write(buf);
    m_size += buf.size();
}

} // namespace logs
} // namespace utility
