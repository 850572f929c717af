// Sets *error, where the caller asks for it, to an error that gives reason; gives nil to return.
static id JVModelError(NSString* reason, NSError** error)
{
    if (error != NULL)
        *error = [NSError errorWithDomain:@"JVModelErrorDomain" code:1 userInfo:[NSDictionary dictionaryWithObject:reason forKey:NSLocalizedDescriptionKey]];
    return nil;
}

// Sets *error, where the caller asks for it, to the error of the value at pointer (a JSON Pointer
// from the dictionary read); gives nil to return.
static id JVValueError(NSString* pointer, NSInteger code, NSString* reason, NSError** error)
{
    if (error != NULL)
    {
        NSString* text = [pointer length] > 0 ? [[pointer stringByAppendingString:@": "] stringByAppendingString:reason] : reason;
        *error = [NSError errorWithDomain:@"JVModelError" code:code userInfo:[NSDictionary dictionaryWithObjectsAndKeys:pointer, @"JVPointer", text, NSLocalizedDescriptionKey, nil]];
    }
    return nil;
}

// "is a string, not a number": why value is not of the kind expected. The JSON
// readers give each boolean as one of the two boolean numbers.
static NSString* JVKindReason(id value, NSString* expected)
{
    NSString* kind = value == [NSNull null] ? @"null" : @"a value of another class";
    if ([value isKindOfClass:[NSString class]])
        kind = @"a string";
    else if ([value isKindOfClass:[NSNumber class]])
        kind = value == [NSNumber numberWithBool:YES] || value == [NSNumber numberWithBool:NO] ? @"a boolean" : @"a number";
    else if ([value isKindOfClass:[NSArray class]])
        kind = @"an array";
    else if ([value isKindOfClass:[NSDictionary class]])
        kind = @"an object";
    return [[[@"is " stringByAppendingString:kind] stringByAppendingString:@", not "] stringByAppendingString:expected];
}

// The JSON Pointer of key below pointer: key as a token, ~ written ~0 and / written ~1.
static NSString* JVPointerTo(NSString* pointer, NSString* key)
{
    NSString* token = [[key stringByReplacingOccurrencesOfString:@"~" withString:@"~0"] stringByReplacingOccurrencesOfString:@"/" withString:@"~1"];
    return [[pointer stringByAppendingString:@"/"] stringByAppendingString:token];
}

// Whether the member key of dict is there, not null and of the class expected
// (Nil: of any class); an optional member may be missing or null, and is then
// left out, so that it reads nil, 0 or NO. Sets *error when not.
static BOOL JVCheckMember(NSMutableDictionary* dict, NSString* key, Class expected, NSString* kind, BOOL required, NSString* pointer, NSError** error)
{
    id value = [dict objectForKey:key];
    if (value == nil || value == [NSNull null])
    {
        if (!required)
        {
            [dict removeObjectForKey:key];
            return YES;
        }
        JVValueError(JVPointerTo(pointer, key), value == nil ? 1 : 2, value == nil ? @"a required member is missing" : @"a required member is null", error);
        return NO;
    }
    if (expected == Nil || [value isKindOfClass:expected])
        return YES;
    JVValueError(JVPointerTo(pointer, key), 3, JVKindReason(value, kind), error);
    return NO;
}

// Checks the member key of dict, where it is there, with check (the function
// of its class), and keeps what the check gives. Sets *error when it fails.
static BOOL JVCheckNested(NSMutableDictionary* dict, NSString* key, NSString* pointer, NSDictionary* (*check)(NSDictionary*, NSString*, NSError**), NSError** error)
{
    NSDictionary* value = [dict objectForKey:key];
    if (value == nil)
        return YES;
    value = check(value, JVPointerTo(pointer, key), error);
    if (value == nil)
        return NO;
    [dict setObject:value forKey:key];
    return YES;
}

// Checks each item of the array member key of dict, where it is there, with
// check (the function of its item class), and keeps what the checks give. Sets
// *error when an item is no object or its check fails.
static BOOL JVCheckItems(NSMutableDictionary* dict, NSString* key, NSString* pointer, NSDictionary* (*check)(NSDictionary*, NSString*, NSError**), NSError** error)
{
    NSArray* items = [dict objectForKey:key];
    if (items == nil)
        return YES;
    NSString* itemsPointer = JVPointerTo(pointer, key);
    NSMutableArray* checkedItems = [NSMutableArray arrayWithCapacity:[items count]];
    for (id item in items)
    {
        NSString* itemPointer = JVPointerTo(itemsPointer, [[NSNumber numberWithUnsignedInteger:[checkedItems count]] stringValue]);
        if (![item isKindOfClass:[NSDictionary class]])
        {
            JVValueError(itemPointer, 3, JVKindReason(item, @"an object"), error);
            return NO;
        }
        NSDictionary* checkedItem = check(item, itemPointer, error);
        if (checkedItem == nil)
            return NO;
        [checkedItems addObject:checkedItem];
    }
    [dict setObject:checkedItems forKey:key];
    return YES;
}

// dict as its class reads it: each member checked, each optional one that is null
// left out; nil, with *error set, when a member is missing, null or of another kind.
static NSDictionary* JVChecked_items_Item(NSDictionary* dict, NSString* pointer, NSError** error)
{
    NSMutableDictionary* checked = [NSMutableDictionary dictionaryWithDictionary:dict];
    if (!JVCheckMember(checked, @"num", [NSNumber class], @"a number", YES, pointer, error))
        return nil;
    if (!JVCheckMember(checked, @"extra", [NSString class], @"a string", NO, pointer, error))
        return nil;
    return checked;
}

@implementation items_Item

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict
{
    if (self = [super init])
    {
        self.num = [[dict objectForKey:@"num"] intValue];
        self.extra = [dict objectForKey:@"extra"];
    }
    return self;
}

+ (nullable instancetype)modelWithDictionary:(NSDictionary*)dict error:(NSError**)error
{
    if (![dict isKindOfClass:[NSDictionary class]])
        return JVValueError(@"", 3, JVKindReason(dict, @"an object"), error);
    NSDictionary* checked = JVChecked_items_Item(dict, @"", error);
    return checked == nil ? nil : [[self alloc] initWithDictionary:checked];
}

- (NSDictionary<NSString *, id>*)dictionaryRepresentation
{
    NSMutableDictionary* dict = [NSMutableDictionary dictionary];
    [dict setObject:[NSNumber numberWithInt:self.num] forKey:@"num"];
    if (self.extra != nil)
        [dict setObject:self.extra forKey:@"extra"];
    return dict;
}

+ (nullable instancetype)modelWithJSONData:(NSData*)data error:(NSError**)error
{
    id json = [NSJSONSerialization JSONObjectWithData:data options:0 error:error];
    if (json == nil)
        return nil;
    if (![json isKindOfClass:[NSDictionary class]])
        return JVModelError(@"the JSON data's top value is no object", error);
    return [self modelWithDictionary:json error:error];
}

- (nullable NSData*)JSONDataWithError:(NSError**)error
{
    NSDictionary* dict = [self dictionaryRepresentation];
    if (![NSJSONSerialization isValidJSONObject:dict])
        return JVModelError(@"a member holds a value JSON cannot write", error);
    return [NSJSONSerialization dataWithJSONObject:dict options:0 error:error];
}

@end

// dict as its class reads it: each member checked, each optional one that is null
// left out; nil, with *error set, when a member is missing, null or of another kind.
static NSDictionary* JVChecked_Towner(NSDictionary* dict, NSString* pointer, NSError** error)
{
    NSMutableDictionary* checked = [NSMutableDictionary dictionaryWithDictionary:dict];
    if (!JVCheckMember(checked, @"name", [NSString class], @"a string", YES, pointer, error))
        return nil;
    return checked;
}

@implementation Towner

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict
{
    if (self = [super init])
    {
        self.name = [dict objectForKey:@"name"];
    }
    return self;
}

+ (nullable instancetype)modelWithDictionary:(NSDictionary*)dict error:(NSError**)error
{
    if (![dict isKindOfClass:[NSDictionary class]])
        return JVValueError(@"", 3, JVKindReason(dict, @"an object"), error);
    NSDictionary* checked = JVChecked_Towner(dict, @"", error);
    return checked == nil ? nil : [[self alloc] initWithDictionary:checked];
}

- (NSDictionary<NSString *, id>*)dictionaryRepresentation
{
    NSMutableDictionary* dict = [NSMutableDictionary dictionary];
    if (self.name != nil)
        [dict setObject:self.name forKey:@"name"];
    return dict;
}

+ (nullable instancetype)modelWithJSONData:(NSData*)data error:(NSError**)error
{
    id json = [NSJSONSerialization JSONObjectWithData:data options:0 error:error];
    if (json == nil)
        return nil;
    if (![json isKindOfClass:[NSDictionary class]])
        return JVModelError(@"the JSON data's top value is no object", error);
    return [self modelWithDictionary:json error:error];
}

- (nullable NSData*)JSONDataWithError:(NSError**)error
{
    NSDictionary* dict = [self dictionaryRepresentation];
    if (![NSJSONSerialization isValidJSONObject:dict])
        return JVModelError(@"a member holds a value JSON cannot write", error);
    return [NSJSONSerialization dataWithJSONObject:dict options:0 error:error];
}

@end

// dict as its class reads it: each member checked, each optional one that is null
// left out; nil, with *error set, when a member is missing, null or of another kind.
static NSDictionary* JVChecked_TRoot(NSDictionary* dict, NSString* pointer, NSError** error)
{
    NSMutableDictionary* checked = [NSMutableDictionary dictionaryWithDictionary:dict];
    if (!JVCheckMember(checked, @"title", [NSString class], @"a string", YES, pointer, error))
        return nil;
    if (!JVCheckMember(checked, @"note", [NSString class], @"a string", NO, pointer, error))
        return nil;
    if (!JVCheckMember(checked, @"owner", [NSDictionary class], @"an object", YES, pointer, error) ||
        !JVCheckNested(checked, @"owner", pointer, JVChecked_Towner, error))
        return nil;
    if (!JVCheckMember(checked, @"items", [NSArray class], @"an array", YES, pointer, error) ||
        !JVCheckItems(checked, @"items", pointer, JVChecked_items_Item, error))
        return nil;
    return checked;
}

@implementation TRoot

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict
{
    if (self = [super init])
    {
        self.title = [dict objectForKey:@"title"];
        self.note = [dict objectForKey:@"note"];
        self.owner = [[Towner alloc] initWithDictionary:[dict objectForKey:@"owner"]];

        NSArray* rawArray_items = [dict objectForKey:@"items"];
        NSMutableArray* array_items = [NSMutableArray arrayWithCapacity:[rawArray_items count]];
        for (NSDictionary* sub_items in rawArray_items)
        {
            items_Item* item = [[items_Item alloc] initWithDictionary:sub_items];
            [array_items addObject:item];
        }
        self.items = array_items;

    }
    return self;
}

+ (nullable instancetype)modelWithDictionary:(NSDictionary*)dict error:(NSError**)error
{
    if (![dict isKindOfClass:[NSDictionary class]])
        return JVValueError(@"", 3, JVKindReason(dict, @"an object"), error);
    NSDictionary* checked = JVChecked_TRoot(dict, @"", error);
    return checked == nil ? nil : [[self alloc] initWithDictionary:checked];
}

- (NSDictionary<NSString *, id>*)dictionaryRepresentation
{
    NSMutableDictionary* dict = [NSMutableDictionary dictionary];
    if (self.title != nil)
        [dict setObject:self.title forKey:@"title"];
    if (self.note != nil)
        [dict setObject:self.note forKey:@"note"];
    if (self.owner != nil)
        [dict setObject:[self.owner dictionaryRepresentation] forKey:@"owner"];
    if (self.items != nil)
    {
        NSMutableArray* items_items = [NSMutableArray arrayWithCapacity:[self.items count]];
        for (items_Item* item_items in self.items)
            [items_items addObject:[item_items dictionaryRepresentation]];
        [dict setObject:items_items forKey:@"items"];
    }
    return dict;
}

+ (nullable instancetype)modelWithJSONData:(NSData*)data error:(NSError**)error
{
    id json = [NSJSONSerialization JSONObjectWithData:data options:0 error:error];
    if (json == nil)
        return nil;
    if (![json isKindOfClass:[NSDictionary class]])
        return JVModelError(@"the JSON data's top value is no object", error);
    return [self modelWithDictionary:json error:error];
}

- (nullable NSData*)JSONDataWithError:(NSError**)error
{
    NSDictionary* dict = [self dictionaryRepresentation];
    if (![NSJSONSerialization isValidJSONObject:dict])
        return JVModelError(@"a member holds a value JSON cannot write", error);
    return [NSJSONSerialization dataWithJSONObject:dict options:0 error:error];
}

@end

