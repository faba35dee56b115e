#pragma once
// Template field readers the effect components share: object references within the copy,
// lists of particle systems and of materials. Absent fields give null or empty lists; a
// malformed one fails naming the field.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class Light;
class Material;
class ParticleSystem;
class TemplateContext;
class Transform;
}  // namespace Engine

namespace EffectFields {

Engine::Transform* TransformAt(const nlohmann::json& fields, const std::string& name, Engine::TemplateContext& context);
Engine::Light* LightAt(const nlohmann::json& fields, const std::string& name, Engine::TemplateContext& context);
std::vector<Engine::ParticleSystem*> ParticleSystems(const nlohmann::json& fields, const std::string& name,
                                                     Engine::TemplateContext& context);
std::vector<std::shared_ptr<Engine::Material>> Materials(const nlohmann::json& fields, const std::string& name,
                                                         Engine::TemplateContext& context);

}  // namespace EffectFields
