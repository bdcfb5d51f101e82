#include "platform/reflection/TypeRegistry.h"

#include <algorithm>

namespace Engine
{

bool ModuleInfo::References(std::string_view fullName) const
{
    return std::find(ReferencedModules.begin(), ReferencedModules.end(), fullName) != ReferencedModules.end();
}

std::optional<std::type_index> TypeInfo::BaseType() const
{
    for (const BaseLink& link : Bases)
        if (!link.IsInterface)
            return link.Type;
    return std::nullopt;
}

const ConstructorInfo* TypeInfo::FindConstructor(const std::vector<std::type_index>& parameters) const
{
    for (const ConstructorInfo& constructor : Constructors)
        if (constructor.Parameters == parameters)
            return &constructor;
    return nullptr;
}

const MemberInfo* TypeInfo::FindMember(std::string_view name) const
{
    for (const MemberInfo& member : Members)
        if (member.Name == name)
            return &member;
    return nullptr;
}

TypeRegistry& TypeRegistry::Global()
{
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::AddModule(ModuleInfo module)
{
    if (module.Name.empty())
        throw ArgumentException("A module needs a name.", "module");
    if (FindModule(module.Name) != nullptr)
        throw InvalidOperationException("Module '" + module.Name + "' is already registered.");
    if (module.FullName.empty())
        module.FullName = module.Name;
    _modules.push_back(std::move(module));
    _moduleTypes.emplace_back();
    _currentModule = _modules.size() - 1;
}

void TypeRegistry::UseModule(std::string_view moduleName)
{
    for (std::size_t index = 0; index < _modules.size(); ++index)
        if (_modules[index].Name == moduleName)
        {
            _currentModule = index;
            return;
        }
    throw KeyNotFoundException("Module '" + std::string(moduleName) + "' is not registered.");
}

const ModuleInfo* TypeRegistry::FindModule(std::string_view name) const
{
    for (const ModuleInfo& module : _modules)
        if (module.Name == name || module.FullName == name)
            return &module;
    return nullptr;
}

const ModuleInfo* TypeRegistry::ModuleOf(const TypeInfo& type) const
{
    for (const ModuleInfo& module : _modules)
        if (module.Name == type.Module)
            return &module;
    return nullptr;
}

bool TypeRegistry::CanSee(const ModuleInfo& module, const ModuleInfo& target)
{
    return module.Name == target.Name || module.References(target.FullName);
}

TypeInfo& TypeRegistry::AddType(std::type_index type, std::string fullName, std::string cppName)
{
    if (!_currentModule)
        throw InvalidOperationException("No module to register '" + cppName + "' in: call AddModule first.");
    if (fullName.empty())
        throw ArgumentException("A type needs a full name.", "fullName");
    if (const TypeInfo* existing = Find(type))
        throw InvalidOperationException("Type '" + cppName + "' is already registered as '" + existing->FullName +
                                        "'.");
    if (auto taken = _byFullName.find(fullName); taken != _byFullName.end())
        throw InvalidOperationException("Type name '" + fullName + "' is already taken by '" + taken->second->CppName +
                                        "'.");

    auto info = std::make_unique<TypeInfo>(type);
    info->FullName = std::move(fullName);
    info->CppName = std::move(cppName);
    info->Name = SimpleNameOf(info->FullName);
    info->Module = _modules[*_currentModule].Name;

    TypeInfo* stored = info.get();
    _types.push_back(std::move(info));
    _moduleTypes[*_currentModule].push_back(stored);
    _byType.emplace(type, stored);
    _byFullName.emplace(stored->FullName, stored);
    _byCppName.emplace(stored->CppName, stored);
    _bySimpleName[stored->Name].push_back(stored);
    return *stored;
}

void TypeRegistry::AddFormerName(TypeInfo& type, std::string formerName)
{
    if (formerName.empty())
        throw ArgumentException("A former name cannot be empty.", "formerName");
    std::vector<TypeInfo*>& owners = _byFormerName[formerName];
    if (std::find(owners.begin(), owners.end(), &type) == owners.end())
        owners.push_back(&type);
    type.FormerNames.push_back(std::move(formerName));
}

std::string TypeRegistry::DottedName(const std::string& cppName)
{
    std::string dotted;
    dotted.reserve(cppName.size());
    for (std::size_t index = 0; index < cppName.size(); ++index)
    {
        if (cppName[index] == ':' && index + 1 < cppName.size() && cppName[index + 1] == ':')
        {
            dotted += '.';
            ++index;
        }
        else
            dotted += cppName[index];
    }
    return dotted;
}

std::string TypeRegistry::SimpleNameOf(const std::string& fullName)
{
    // Generic arguments written after the name ("X.Pair`2[A,B]", "X.Pair<A, B>") may hold dots themselves.
    const std::size_t argumentsStart = fullName.find_first_of("[<");
    const std::string head = fullName.substr(0, argumentsStart);
    const std::size_t lastDot = head.rfind('.');
    return lastDot == std::string::npos ? head : head.substr(lastDot + 1);
}

std::vector<const TypeInfo*> TypeRegistry::Types() const
{
    std::vector<const TypeInfo*> result;
    result.reserve(_types.size());
    for (const std::vector<TypeInfo*>& moduleTypes : _moduleTypes)
        result.insert(result.end(), moduleTypes.begin(), moduleTypes.end());
    return result;
}

std::vector<const TypeInfo*> TypeRegistry::TypesOf(std::string_view moduleName, bool exportedOnly) const
{
    std::vector<const TypeInfo*> result;
    for (std::size_t index = 0; index < _modules.size(); ++index)
    {
        if (_modules[index].Name != moduleName && _modules[index].FullName != moduleName)
            continue;
        for (const TypeInfo* type : _moduleTypes[index])
            if (!exportedOnly || type->IsExported)
                result.push_back(type);
    }
    return result;
}

const TypeInfo* TypeRegistry::Lookup(std::string_view name, std::string* error) const
{
    const std::string key(name);
    if (auto found = _byFullName.find(key); found != _byFullName.end())
        return found->second;
    if (auto found = _byCppName.find(key); found != _byCppName.end())
        return found->second;

    auto ambiguous = [&](const std::vector<TypeInfo*>& candidates) -> const TypeInfo* {
        if (error != nullptr)
        {
            *error = "Type name '" + key + "' is ambiguous between";
            for (std::size_t index = 0; index < candidates.size(); ++index)
                *error += (index == 0 ? " '" : ", '") + candidates[index]->FullName + "'";
            *error += ".";
        }
        return nullptr;
    };
    if (auto found = _byFormerName.find(key); found != _byFormerName.end())
        return found->second.size() == 1 ? found->second.front() : ambiguous(found->second);
    if (auto found = _bySimpleName.find(key); found != _bySimpleName.end())
        return found->second.size() == 1 ? found->second.front() : ambiguous(found->second);

    if (error != nullptr)
        *error = "Type '" + key + "' is not registered.";
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const { return Lookup(name, nullptr); }

const TypeInfo* TypeRegistry::Find(std::type_index type) const
{
    auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

bool TypeRegistry::TryResolve(std::string_view name, const TypeInfo*& type, std::string& error) const
{
    error.clear();
    type = Lookup(name, &error);
    return type != nullptr;
}

const TypeInfo& TypeRegistry::Resolve(std::string_view name) const
{
    std::string error;
    const TypeInfo* type = Lookup(name, &error);
    if (type == nullptr)
        throw KeyNotFoundException(error);
    return *type;
}

bool TypeRegistry::IsAssignableFrom(std::type_index target, std::type_index source) const
{
    if (target == source)
        return true;
    const TypeInfo* info = Find(source);
    if (info == nullptr)
        return false;
    for (const BaseLink& link : info->Bases)
        if (IsAssignableFrom(target, link.Type))
            return true;
    return false;
}

bool TypeRegistry::IsSubclassOf(std::type_index type, std::type_index baseClass) const
{
    const TypeInfo* info = Find(type);
    while (info != nullptr)
    {
        std::optional<std::type_index> base = info->BaseType();
        if (!base)
            return false;
        if (*base == baseClass)
            return true;
        info = Find(*base);
    }
    return false;
}

std::vector<const TypeInfo*> TypeRegistry::DerivedTypes(std::type_index type) const
{
    std::vector<const TypeInfo*> result;
    for (const TypeInfo* candidate : Types())
        if (candidate->Type != type && IsAssignableFrom(type, candidate->Type))
            result.push_back(candidate);
    return result;
}

void* TypeRegistry::Upcast(void* object, std::type_index from, std::type_index to) const
{
    if (object == nullptr)
        return nullptr;
    if (from == to)
        return object;
    const TypeInfo* info = Find(from);
    if (info == nullptr)
        return nullptr;
    for (const BaseLink& link : info->Bases)
        if (void* view = Upcast(link.Cast(object), link.Type, to))
            return view;
    return nullptr;
}

std::shared_ptr<void> TypeRegistry::CreateInstance(const TypeInfo& type, const std::vector<std::any>& arguments) const
{
    std::vector<std::type_index> argumentTypes;
    argumentTypes.reserve(arguments.size());
    for (const std::any& argument : arguments)
        argumentTypes.emplace_back(argument.type());

    const ConstructorInfo* constructor = type.IsAbstract ? nullptr : type.FindConstructor(argumentTypes);
    if (constructor == nullptr)
    {
        if (type.IsAbstract)
            throw NotSupportedException("Cannot create an instance of abstract type '" + type.FullName + "'.");
        std::string signature;
        for (std::size_t index = 0; index < argumentTypes.size(); ++index)
            signature += (index == 0 ? "" : ", ") + TypeName(argumentTypes[index]);
        throw NotSupportedException("Type '" + type.FullName + "' has no constructor taking (" + signature + ").");
    }
    return constructor->Create(arguments);
}

std::vector<const void*> TypeRegistry::FindAttributes(const std::vector<AttributeEntry>& attributes,
                                                      std::type_index kind) const
{
    std::vector<const void*> result;
    for (const AttributeEntry& attribute : attributes)
        // Upcast only adjusts the pointer; the attribute stays read-only.
        if (void* view = Upcast(const_cast<void*>(attribute.Value.get()), attribute.Type, kind))
            result.push_back(view);
    return result;
}

std::vector<const void*> TypeRegistry::FindTypeAttributes(const TypeInfo& type, std::type_index kind,
                                                          bool inherit) const
{
    std::vector<const void*> result = FindAttributes(type.Attributes, kind);
    if (!inherit)
        return result;
    for (std::optional<std::type_index> base = type.BaseType(); base;)
    {
        const TypeInfo* baseInfo = Find(*base);
        if (baseInfo == nullptr)
            break;
        std::vector<const void*> inherited = FindAttributes(baseInfo->Attributes, kind);
        result.insert(result.end(), inherited.begin(), inherited.end());
        base = baseInfo->BaseType();
    }
    return result;
}

bool TypeRegistry::DefinesAttributeExactly(const TypeInfo& type, std::type_index attributeType)
{
    return std::any_of(type.Attributes.begin(), type.Attributes.end(),
                       [&](const AttributeEntry& attribute) { return attribute.Type == attributeType; });
}

std::vector<std::string> TypeRegistry::Validate() const
{
    std::vector<std::string> problems;
    for (const TypeInfo* type : Types())
    {
        for (const BaseLink& link : type->Bases)
        {
            const TypeInfo* base = Find(link.Type);
            if (base == nullptr)
                problems.push_back("Base '" + TypeName(link.Type) + "' of '" + type->FullName + "' is not registered.");
            else if (link.IsInterface && !base->IsInterface())
                problems.push_back("'" + type->FullName + "' implements '" + base->FullName +
                                   "', which is not registered as an interface.");
            else if (!link.IsInterface && base->IsInterface())
                problems.push_back("'" + type->FullName + "' derives from '" + base->FullName +
                                   "', which is registered as an interface.");
        }
        if (type->GenericDefinition && Find(*type->GenericDefinition) == nullptr)
            problems.push_back("Generic definition of '" + type->FullName + "' is not registered.");
    }
    return problems;
}

void TypeRegistry::Clear()
{
    _modules.clear();
    _moduleTypes.clear();
    _currentModule.reset();
    _byType.clear();
    _byFullName.clear();
    _byCppName.clear();
    _byFormerName.clear();
    _bySimpleName.clear();
    _types.clear();
}

} // namespace Engine
