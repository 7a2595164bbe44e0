#pragma once

#include <string>

// For each command, the caller's arguments (`_t`) and the decoded reply (`_retorno_t`), both in the
// order of the fields on the line.
namespace Tavexlib {

struct common_retorno_t {
    int numeroSessao = 0;
    int EEEEE = 0;
    std::string mensagem;
    int cod = 0;
    std::string mensagemSEFAZ;
};

struct consultar_sat_t {
    int numeroSessao = 0;
};
struct consultar_sat_retorno_t : common_retorno_t {};

}  // namespace Tavexlib
