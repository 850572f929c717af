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

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.num = [[dict objectForKey:@"num"] intValue];
        self.extra = [dict objectForKey:@"extra"];
    }
    return self;
}

+ (id)modelWithDictionary:(NSDictionary*)dict error:(NSError**)error
{
    if (![dict isKindOfClass:[NSDictionary class]])
        return JVValueError(@"", 3, JVKindReason(dict, @"an object"), error);
    NSDictionary* checked = JVChecked_items_Item(dict, @"", error);
    return checked == nil ? nil : [[self alloc] initWithDictionary:checked];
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

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.name = [dict objectForKey:@"name"];
    }
    return self;
}

+ (id)modelWithDictionary:(NSDictionary*)dict error:(NSError**)error
{
    if (![dict isKindOfClass:[NSDictionary class]])
        return JVValueError(@"", 3, JVKindReason(dict, @"an object"), error);
    NSDictionary* checked = JVChecked_Towner(dict, @"", error);
    return checked == nil ? nil : [[self alloc] initWithDictionary:checked];
}

@end

// dict as its class reads it: each member checked, each optional one that is null
// left out; nil, with *error set, when a member is missing, null or of another kind.
static NSDictionary* JVChecked_TRoot(NSDictionary* dict, NSString* pointer, NSError** error)
{
    NSMutableDictionary* checked = [NSMutableDictionary dictionaryWithDictionary:dict];
    if (!JVCheckMember(checked, @"title", [NSString class], @"a string", YES, pointer, error))
        return nil;
    if (!JVCheckMember(checked, @"count", [NSNumber class], @"a number", YES, pointer, error))
        return nil;
    if (!JVCheckMember(checked, @"flag", [NSNumber class], @"a boolean", YES, pointer, error))
        return nil;
    if (!JVCheckMember(checked, @"note", [NSString class], @"a string", NO, pointer, error))
        return nil;
    if (!JVCheckMember(checked, @"any", Nil, @"", NO, pointer, error))
        return nil;
    if (!JVCheckMember(checked, @"ms", [NSString class], @"a string", YES, pointer, error))
        return nil;
    if (!JVCheckMember(checked, @"owner", [NSDictionary class], @"an object", YES, pointer, error) ||
        !JVCheckNested(checked, @"owner", pointer, JVChecked_Towner, error))
        return nil;
    if (!JVCheckMember(checked, @"d", [NSDictionary class], @"an object", YES, pointer, error))
        return nil;
    if (!JVCheckMember(checked, @"items", [NSArray class], @"an array", YES, pointer, error) ||
        !JVCheckItems(checked, @"items", pointer, JVChecked_items_Item, error))
        return nil;
    if (!JVCheckMember(checked, @"a\"b", [NSArray class], @"an array", YES, pointer, error))
        return nil;
    return checked;
}

@implementation TRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.title = [dict objectForKey:@"title"];
        self.count = [[dict objectForKey:@"count"] intValue];
        self.flag = [[dict objectForKey:@"flag"] boolValue];
        self.note = [dict objectForKey:@"note"];
        self.any = [dict objectForKey:@"any"];
        self.ms = [NSMutableString stringWithString:[dict objectForKey:@"ms"]];
        self.owner = [[Towner alloc] initWithDictionary:[dict objectForKey:@"owner"]];
        self.d = [dict objectForKey:@"d"];

        NSArray* rawArray_items = [dict objectForKey:@"items"];
        NSMutableArray* array_items = [NSMutableArray arrayWithCapacity:[rawArray_items count]];
        for (NSDictionary* sub_items in rawArray_items)
        {
            items_Item* item = [[items_Item alloc] initWithDictionary:sub_items];
            [array_items addObject:item];
        }
        self.items = array_items;

        self.ab = [dict objectForKey:@"a\"b"];
    }
    return self;
}

+ (id)modelWithDictionary:(NSDictionary*)dict error:(NSError**)error
{
    if (![dict isKindOfClass:[NSDictionary class]])
        return JVValueError(@"", 3, JVKindReason(dict, @"an object"), error);
    NSDictionary* checked = JVChecked_TRoot(dict, @"", error);
    return checked == nil ? nil : [[self alloc] initWithDictionary:checked];
}

@end

